#include "autoplay/autoplay.h"

#include "autoplay/endingstrategy.h"
#include "autoplay/openingstrategy.h"
#include "autoplay/opponentsstrategy.h"
#include "autoplay/practicestrategy.h"
#include "autoplay/rallystrategy.h"
#include "autoplay/treepeoplestrategy.h"
#include "scene/scenewatch.h"

Autoplay::Autoplay(const SceneWatch& app, bool play_again) : app(app) {
  // The scene-specific strategies before the generic rally one.
  strategies.push_back(std::make_unique<PracticeStrategy>());
  strategies.push_back(std::make_unique<OpponentsStrategy>());
  strategies.push_back(std::make_unique<TreePeopleStrategy>());
  strategies.push_back(std::make_unique<RallyStrategy>());
  strategies.push_back(std::make_unique<OpeningStrategy>());
  strategies.push_back(std::make_unique<EndingStrategy>(play_again));
  ofAddListener(ofEvents().update, this, &Autoplay::update);
  // The bot's runs repeat exactly, and so do their recordings.
  ofSetLivePointerMotion(false);
}

Autoplay::~Autoplay() {
  ofSetLivePointerMotion(true);
  ofRemoveListener(ofEvents().update, this, &Autoplay::update);
}

void Autoplay::update(ofEventArgs&) {
  // Nothing plays while the game is paused: the bot waits with its hands as
  // they are, so a tap still down when the pause began lasts into play.
  if (app.IsPaused())
    return;
  keys.BeginFrame();
  const Scene* scene = app.GetScene();
  if (scene == nullptr || app.IsTurningPage()) {
    // A key held into the new scene would count as pressed there.
    keys.ReleaseAll();
    return;
  }
  if (app.GetScenesCreated() != scene_seen) {
    scene_seen = app.GetScenesCreated();
    keys.ReleaseAll();
    playing = Choose(app.GetSceneIndex(), *scene);
    if (playing != nullptr)
      playing->Start();
  }
  if (playing != nullptr)
    playing->Play(*scene, keys);
}

AutoplayStrategy* Autoplay::Choose(unsigned slot, const Scene& scene) const {
  for (const auto& strategy : strategies) {
    if (strategy->Plays(slot, scene))
      return strategy.get();
  }
  return nullptr;
}
