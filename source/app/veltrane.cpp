#include "app/veltrane.h"

#include <cstdio>

#include "app/pausescreen.h"
#include "app/scenetable.h"
#include "app/statechecksum.h"
#include "parameters/constants.h"
#include "scene/transition.h"
#include "settings/settingspanels.h"
#include "sound/music.h"
#include "sound/soundtrack.h"

namespace {

std::vector<SceneFactory> GameScenes() {
  std::vector<SceneFactory> factories;
  for (const SceneRow& row : SceneTable()) {
    factories.push_back(
        [&row](SceneHost& host, ofVec3f position) { return row.create(host, position, row); });
  }
  return factories;
}

}  // namespace

const char* Veltrane::SlotName(unsigned slot) {
  return slot < kSlotCount ? SceneTable()[slot].name : "";
}

Veltrane::Veltrane() : Veltrane(Config()) {}

Veltrane::Veltrane(const Config& config) : Veltrane(config, GameScenes()) {}

Veltrane::Veltrane(const Config& config, std::vector<SceneFactory> factories)
    : config(config),
      scene_factories(std::move(factories)),
      panels(std::make_unique<SettingsPanels>()),
      pause_screen(std::make_unique<PauseScreen>()),
      muted(config.mute),
      soundtrack(std::make_unique<Soundtrack>(SceneCues())),
      music(std::make_unique<Music>()) {
  ofAddListener(ofEvents().keyPressed, this, &Veltrane::ApplicationKeyPressed);
  ofAddListener(ofEvents().keyReleased, this, &Veltrane::ApplicationKeyReleased);
}

Veltrane::~Veltrane() {
  ofRemoveListener(ofEvents().keyPressed, this, &Veltrane::ApplicationKeyPressed);
  ofRemoveListener(ofEvents().keyReleased, this, &Veltrane::ApplicationKeyReleased);
  // Scenes hold sounds and listeners; they go before the music they talk to.
  DeleteCurrentScene();
  transition.reset();
  // Quitting from the pause leaves no paused clock behind.
  if (IsPaused())
    ofClockSetPaused(false);
}

void Veltrane::setup() {
  ofSoundSetMute(muted);
  soundtrack->Queue(*music);
  if (config.first_slot != 0)
    soundtrack->PrepareForSlot(*music, config.first_slot);
  ofSetFrameRate(60);
  RequestScene(config.first_slot % scene_factories.size());
  panels->Setup(config.settings_file);
}

void Veltrane::exit() {
  if (config.trace)
    std::fprintf(stderr, "checksum %016llx\n", StateChecksum::Of(scene_index, scene.get()));
}

void Veltrane::update() {
  if (IsPaused()) {
    pause_screen->Update();
    return;
  }
  // Shown whenever draw() would draw them, so that skipping the drawing changes nothing.
  if (show_settings)
    panels->Show();
  music->Update();
  if (IsTurningPage()) {
    transition->Update();
    return;
  }
  if (!scene)
    return;
  updating_scene = true;
  scene->Update();
  updating_scene = false;
  CreatePendingScenes();
}

void Veltrane::draw() {
  // Undrawn panels ignore the mouse, so nothing under the veil can be changed.
  if (IsPaused()) {
    pause_screen->Draw();
  } else {
    DrawGame();
    if (show_settings) {
      ofSetRectMode(OF_RECTMODE_CORNER);
      panels->Draw();
    }
  }
  volume.Draw();
}

void Veltrane::DrawGame() {
  if (IsTurningPage()) {
    transition->Draw();
  } else if (scene) {
    scene->Draw();
  }
  DrawCourtMasks();
}

bool Veltrane::IsApplicationKey(int key) {
  // With Shift or Caps Lock the kit delivers the capital of the mute key.
  return key == kPauseKey || key == kMuteKey || key == 'M' || VolumeKeys::IsVolumeKey(key);
}

void Veltrane::ApplicationKeyPressed(ofKeyEventArgs& args) {
  if (args.key == kMuteKey || args.key == 'M') {
    muted = !muted;
    ofSoundSetMute(muted);
  } else if (VolumeKeys::IsVolumeKey(args.key)) {
    volume.Press(args.key);
  } else if (args.key == kPauseKey) {
    if (pause == Pause::kRunning) {
      pause = Pause::kAsking;
      // What times itself by the clock takes up after the pause where it stopped,
      // and the question's typing draws no random numbers from play.
      ofClockSetPaused(true);
      random_before_pause = ofRandomGetState();
      pause_screen->Show([this] { DrawGame(); });
    } else {
      pause = Pause::kResuming;
    }
  } else if (args.key == kQuitKey && pause == Pause::kAsking) {
    ofExit(0);
  }
  // M on the opening picture mutes and stays there: the scene never hears it.
  if (scene && !IsApplicationKey(args.key))
    scene->keyPressed(args);
}

void Veltrane::ApplicationKeyReleased(ofKeyEventArgs& args) {
  if (args.key == kPauseKey && pause == Pause::kResuming) {
    pause = Pause::kRunning;
    pause_screen->Hide();
    ofClockSetPaused(false);
    ofRandomSetState(random_before_pause);
  }
  if (scene && !IsApplicationKey(args.key))
    scene->keyReleased(args);
}

void Veltrane::DrawCourtMasks() {
  const float hcl = half_court_length;
  const float cl = court_length;
  const float ch = court_height;
  ofPushMatrix();
  ofMultMatrix(view_matrix);
  ofSetColor(0);
  ofSetRectMode(OF_RECTMODE_CORNER);
  ofRect(-hcl, 0, 2 * cl, -2 * ch);
  ofRect(hcl, ch, 2 * cl, -ch);
  ofPopMatrix();
}

void Veltrane::NextScene() {
  const unsigned from = scene_requested ? requested_index : scene_index;
  RequestScene((from + 1) % scene_factories.size());
}

void Veltrane::RestartScene() {
  RequestScene(scene_requested ? requested_index : scene_index);
}

void Veltrane::PreviousScene() {
  const unsigned count = scene_factories.size();
  const unsigned from = scene_requested ? requested_index : scene_index;
  const unsigned to = (from + count - 1) % count;
  soundtrack->StepBack(*music, from, to);
  RequestScene(to);
}

void Veltrane::ToggleSettings() {
  show_settings = !show_settings;
}

Music& Veltrane::GetMusic() {
  return *music;
}

unsigned Veltrane::GetSceneIndex() const {
  return scene_index;
}

const Scene* Veltrane::GetScene() const {
  return scene.get();
}

unsigned long long Veltrane::GetScenesCreated() const {
  return scenes_created;
}

bool Veltrane::IsTurningPage() const {
  return transition && !transition->IsDone();
}

bool Veltrane::IsPaused() const {
  return pause != Pause::kRunning;
}

void Veltrane::RequestScene(unsigned index) {
  requested_index = index;
  scene_requested = true;
  // A controller asks from inside its scene's Setup or Update: the scene must
  // outlive that call, so the switch waits until the application regains control.
  if (!updating_scene)
    CreatePendingScenes();
}

void Veltrane::CreatePendingScenes() {
  while (scene_requested) {
    scene_requested = false;
    scene_index = requested_index;
    CreateScene();
  }
}

void Veltrane::CreateScene() {
  const bool had_scene = scene != nullptr;
  ofVec3f position;
  if (had_scene) {
    position = scene->GetPlayerPosition();
  } else {
    const ofVec2f start = racket1_start_position;
    position = ofVec3f(start.x, start.y, 0);
  }
  ofImage old_picture;
  if (had_scene)
    old_picture = scene->DrawImage();
  DeleteCurrentScene();
  // The outgoing scene's pictures and worlds are megabytes.
  ofReleaseFreedMemory();

  scene = scene_factories[scene_index](*this, position);
  ++scenes_created;
  if (config.trace) {
    std::fprintf(stderr, "scene %u %s frame %llu\n", scene_index, SlotName(scene_index),
                 static_cast<unsigned long long>(ofGetFrameNum()));
  }
  updating_scene = true;
  scene->Setup();
  scene->Update();
  updating_scene = false;
  ofImage new_picture = scene->DrawImage();

  transition.reset();
  if (had_scene) {
    transition = std::make_unique<Transition>(old_picture, new_picture);
    transition->Setup();
  }
}

void Veltrane::DeleteCurrentScene() {
  scene.reset();
}
