#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/volumekeys.h"
#include "kit/of.h"
#include "scene/scene.h"
#include "scene/scenehost.h"
#include "scene/scenewatch.h"

class Music;
class PauseScreen;
class SettingsPanels;
class Soundtrack;
class Transition;

// The application: owns the scene list, the one current scene, the page turn
// between scenes, the music and the settings panels. Scenes never switch themselves: their
// controllers ask for NextScene, RestartScene or PreviousScene and return at
// once; the switch happens when the scene's Update has returned.
//
// It also answers the keys every desktop game has, whatever the scene: Esc
// pauses and asks whether to quit (Enter quits, Esc again plays on) and M
// mutes or unmutes. While paused nothing advances: no scene or page turn
// updates, the music schedule holds, and the paused stretch is left out of
// the game's time and its random numbers.
//
//   Veltrane::Config config;
//   config.first_slot = 4;
//   ofRunApp(new Veltrane(config));
class Veltrane : public ofBaseApp, public SceneHost, public SceneWatch {
 public:
  struct Config {
    // Slot of the first scene; the music is brought to where that slot expects it.
    unsigned first_slot = 0;
    // Write "scene INDEX NAME frame FRAME" on standard error when a scene starts, and
    // "checksum HEX" (StateChecksum) when the game ends.
    bool trace = false;
    // Save and load file of the settings panels; empty: settings.xml in the
    // user's settings folder.
    std::string settings_file;
    // Start with the sound muted; M toggles it.
    bool mute = false;
  };

  static constexpr int kPauseKey = OF_KEY_ESC;
  static constexpr int kQuitKey = OF_KEY_RETURN;
  static constexpr int kMuteKey = 'm';
  // Keys that only the application answers (Esc, m, M, the volume keys), which scenes
  // never hear; Enter quits only while paused, so it stays a scene key.
  static bool IsApplicationKey(int key);

  // Short names of the slots, as the trace shows them.
  static const char* SlotName(unsigned slot);

  Veltrane();
  explicit Veltrane(const Config& config);
  // A scene list of one's own, for tests.
  Veltrane(const Config& config, std::vector<SceneFactory> factories);
  ~Veltrane() override;

  void setup() override;
  void update() override;
  void draw() override;
  void exit() override;

  // Requests made by controllers while their scene updates; each replaces the
  // current scene after its Update has returned (or at once outside an update).
  void NextScene() override;
  void RestartScene() override;
  void PreviousScene() override;
  void ToggleSettings() override;
  Music& GetMusic() override;

  // What onlookers (the autoplay bot, tests) see.
  unsigned GetSceneIndex() const override;
  const Scene* GetScene() const override;
  unsigned long long GetScenesCreated() const override;
  bool IsTurningPage() const override;
  bool IsPaused() const override;

 private:
  friend struct VeltraneTestPeer;

  void CreateScene();
  void DeleteCurrentScene();
  void RequestScene(unsigned index);
  void CreatePendingScenes();
  void DrawCourtMasks();
  // The scene or the page turn, with the masks: the picture the pause dims.
  void DrawGame();
  // The one listener on the kit's key events: the application answers its own keys and
  // hands every other to the current scene.
  void ApplicationKeyPressed(ofKeyEventArgs& args);
  void ApplicationKeyReleased(ofKeyEventArgs& args);

  Config config;
  std::vector<SceneFactory> scene_factories;
  unsigned scene_index = 0;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Transition> transition;
  bool show_settings = false;
  std::unique_ptr<SettingsPanels> panels;
  // Esc pauses at once; the second Esc plays on when it comes up, so play
  // goes on as the player lets go of the key.
  enum class Pause { kRunning, kAsking, kResuming };
  Pause pause = Pause::kRunning;
  std::unique_ptr<PauseScreen> pause_screen;
  ofRandomState random_before_pause;
  bool muted = false;
  VolumeKeys volume;
  // The soundtrack's sounds are registered with the music, so the music goes first.
  std::unique_ptr<Soundtrack> soundtrack;
  std::unique_ptr<Music> music;
  // A scene's Setup or Update is running: scene requests wait until it returns.
  bool updating_scene = false;
  bool scene_requested = false;
  unsigned requested_index = 0;
  unsigned long long scenes_created = 0;
};
