#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/scene.h"
#include "kit/of.h"

class Music;
class SettingsPanels;
class Soundtrack;
class Transition;

// The application: owns the scene list, the one current scene, the page turn
// between scenes, the music and the settings panels. Scenes never switch themselves: their
// controllers ask for NextScene, RestartScene or PreviousScene and return at
// once; the switch happens when the scene's Update has returned.
//
//   Veltrane::Config config;
//   config.first_slot = 4;
//   ofRunApp(new Veltrane(config));
class Veltrane : public ofBaseApp {
 public:
  struct Config {
    // Slot of the first scene; the music is brought to where that slot expects it.
    unsigned first_slot = 0;
    // Write "scene INDEX NAME frame FRAME" on standard error when a scene starts.
    bool trace = false;
    // Save and load file of the settings panels; empty: settings.xml in the
    // user's settings folder.
    std::string settings_file;
  };

  static constexpr unsigned kSlotCount = 10;
  // Short names of the slots, as the trace and the placeholder cards show them.
  static const char* SlotName(unsigned slot);

  Veltrane();
  explicit Veltrane(const Config& config);
  // A scene list of one's own, for tests.
  Veltrane(const Config& config, std::vector<SceneFactory> factories);
  ~Veltrane() override;

  void setup() override;
  void update() override;
  void draw() override;

  // Requests made by controllers while their scene updates; each replaces the
  // current scene after its Update has returned (or at once outside an update).
  void NextScene();
  void RestartScene();
  void PreviousScene();
  void ToggleSettings();
  Music& GetMusic();

  // Read-only views for onlookers (the autoplay bot, tests).
  unsigned GetSceneIndex() const;
  const Scene* GetScene() const;
  // Scenes created so far; tells a restarted scene from the one before it.
  unsigned long long GetScenesCreated() const;
  bool IsTurningPage() const;
  bool IsShowingSettings() const;

 private:
  void CreateScene();
  void DeleteCurrentScene();
  void RequestScene(unsigned index);
  void CreatePendingScenes();
  void DrawCourtMasks();

  Config config;
  std::vector<SceneFactory> scene_factories;
  unsigned scene_index = 0;
  std::unique_ptr<Scene> scene;
  std::unique_ptr<Transition> transition;
  bool show_settings = false;
  std::unique_ptr<SettingsPanels> panels;
  // The soundtrack's sounds are registered with the music, so the music goes first.
  std::unique_ptr<Soundtrack> soundtrack;
  std::unique_ptr<Music> music;
  // A scene's Setup or Update is running: scene requests wait until it returns.
  bool updating_scene = false;
  bool scene_requested = false;
  unsigned requested_index = 0;
  unsigned long long scenes_created = 0;
};
