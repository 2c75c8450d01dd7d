#include "app/veltrane.h"

#include <cstdio>

#include "app/interlude1.h"
#include "app/placeholderscene.h"
#include "app/transition.h"
#include "parameters/constants.h"
#include "parameters/settingspanels.h"
#include "scenes/scene1/scene1.h"
#include "sound/music.h"
#include "sound/soundtrack.h"

namespace {

SceneFactory Placeholder(unsigned slot) {
  return [slot](Veltrane& app, ofVec3f position) {
    return PlaceholderScene::Create(app, position, slot);
  };
}

SceneFactory Card(const std::string& text, const std::string& next_scene, float pause) {
  return [text, next_scene, pause](Veltrane& app, ofVec3f position) {
    return Interlude1::Create(app, position, text, next_scene, pause);
  };
}

std::vector<SceneFactory> GameScenes() {
  return {
      Placeholder(0),
      Card(Interlude1::StoryText(), "scene1", 0),
      Scene1::Create,
      Card("Part I: Ten Opponents", "scene3", 2),
      Placeholder(4),
      Card("Part II: Practice", "scene2", 2),
      Placeholder(6),
      Card("Part III: Tree People", "scene4", 2),
      Placeholder(8),
      Placeholder(9),
  };
}

}  // namespace

const char* Veltrane::SlotName(unsigned slot) {
  static const char* const kNames[kSlotCount] = {
      "introduction", "story", "scene1",   "chapter1", "scene3",
      "chapter2",     "scene2", "chapter3", "scene4",   "scene5"};
  return slot < kSlotCount ? kNames[slot] : "";
}

Veltrane::Veltrane() : Veltrane(Config()) {}

Veltrane::Veltrane(const Config& config) : Veltrane(config, GameScenes()) {}

Veltrane::Veltrane(const Config& config, std::vector<SceneFactory> factories)
    : config(config),
      scene_factories(std::move(factories)),
      panels(std::make_unique<SettingsPanels>()),
      soundtrack(std::make_unique<Soundtrack>()),
      music(std::make_unique<Music>()) {}

Veltrane::~Veltrane() {
  // Scenes hold sounds and listeners; they go before the music they talk to.
  DeleteCurrentScene();
  transition.reset();
}

void Veltrane::setup() {
  soundtrack->Queue(*music);
  if (config.first_slot != 0) Soundtrack::PrepareForSlot(*music, config.first_slot);
  ofSetFrameRate(60);
  RequestScene(config.first_slot % scene_factories.size());
  panels->Setup(config.settings_file);
}

void Veltrane::update() {
  music->Update();
  if (IsTurningPage()) {
    transition->Update();
    return;
  }
  if (!scene) return;
  updating_scene = true;
  scene->Update();
  updating_scene = false;
  CreatePendingScenes();
}

void Veltrane::draw() {
  if (IsTurningPage()) {
    transition->Draw();
  } else if (scene) {
    scene->Draw();
  }
  DrawCourtMasks();
  if (show_settings) {
    ofSetRectMode(OF_RECTMODE_CORNER);
    panels->Draw();
  }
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

void Veltrane::RestartScene() { RequestScene(scene_requested ? requested_index : scene_index); }

void Veltrane::PreviousScene() {
  const unsigned count = scene_factories.size();
  const unsigned from = scene_requested ? requested_index : scene_index;
  RequestScene((from + count - 1) % count);
}

void Veltrane::ToggleSettings() { show_settings = !show_settings; }

Music& Veltrane::GetMusic() { return *music; }

unsigned Veltrane::GetSceneIndex() const { return scene_index; }

const Scene* Veltrane::GetScene() const { return scene.get(); }

unsigned long long Veltrane::GetScenesCreated() const { return scenes_created; }

bool Veltrane::IsTurningPage() const { return transition && !transition->IsDone(); }

bool Veltrane::IsShowingSettings() const { return show_settings; }

void Veltrane::RequestScene(unsigned index) {
  requested_index = index;
  scene_requested = true;
  // A controller asks from inside its scene's Setup or Update: the scene must
  // outlive that call, so the switch waits until the application regains control.
  if (!updating_scene) CreatePendingScenes();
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
  if (had_scene) old_picture = scene->DrawImage();
  DeleteCurrentScene();

  scene.reset(scene_factories[scene_index](*this, position));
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

void Veltrane::DeleteCurrentScene() { scene.reset(); }
