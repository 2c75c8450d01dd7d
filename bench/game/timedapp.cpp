/*
 * Forwards the frame loop's calls to a wrapped game and times its update and draw. Each update
 * starts a fresh record, which the following draw completes and appends to the caller's vector, so
 * a draw without an update before it would repeat old update figures.
 */
#include "timedapp.h"

#include <chrono>

#include "app/veltrane.h"

namespace {

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

}  // namespace

TimedApp::TimedApp(Veltrane* game, std::vector<Frame>& frames) : game(game), frames(frames) {}

TimedApp::~TimedApp() {
  delete game;
}

void TimedApp::setup() {
  game->setup();
}

void TimedApp::update() {
  // Read before the update, so that a count that differs afterwards shows a scene was made during
  // it.
  const unsigned long long scenes = game->GetScenesCreated();
  const auto start = std::chrono::steady_clock::now();
  game->update();
  current = Frame();
  current.update_ms = MillisecondsSince(start);
  current.scene_started = game->GetScenesCreated() != scenes;
}

void TimedApp::draw() {
  const auto start = std::chrono::steady_clock::now();
  game->draw();
  current.draw_ms = MillisecondsSince(start);
  current.slot = game->GetSceneIndex();
  // A frame that starts a scene is never also marked as turning the page, so the two flags exclude
  // each other.
  current.turning_page = game->IsTurningPage() && !current.scene_started;
  frames.push_back(current);
}

void TimedApp::exit() {
  game->exit();
}

void TimedApp::keyPressed(int key) {
  game->keyPressed(key);
}

void TimedApp::keyReleased(int key) {
  game->keyReleased(key);
}

void TimedApp::mouseMoved(int x, int y) {
  // Mouse fields belong to each app object, so the game's own are set before its handler runs.
  game->mouseX = x;
  game->mouseY = y;
  game->mouseMoved(x, y);
}

void TimedApp::mouseDragged(int x, int y, int button) {
  game->mouseX = x;
  game->mouseY = y;
  game->mouseDragged(x, y, button);
}

void TimedApp::mousePressed(int x, int y, int button) {
  game->mousePressed(x, y, button);
}

void TimedApp::mouseReleased(int x, int y, int button) {
  game->mouseReleased(x, y, button);
}
