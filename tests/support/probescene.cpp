/*
 * Writes one line per logged call into a log that several scenes can share, so that a test can
 * check the order in which they are made, set up, updated and destroyed. Draw and the key handlers
 * leave no line.
 */
#include "support/probescene.h"

#include "scene/scenehost.h"

ProbeScene::ProbeScene(SceneHost& app, ofVec3f position, unsigned slot,
                       std::vector<std::string>& log)
    : Controller(app), position(position), slot(slot), log(log) {
  Log("create");
}

ProbeScene::~ProbeScene() {
  // The log is held by reference and written to even here, so it must outlive the scene.
  Log("destroy");
}

void ProbeScene::Draw() {
  ofBackground(Grey(slot));
}

ofImage ProbeScene::DrawImage() {
  Log("picture");
  return Scene::DrawImage();
}

void ProbeScene::Setup() {
  Log("setup");
}

void ProbeScene::Update() {
  Log("update");
  // "asked" follows the return of NextScene, so whatever that call logs itself stands before it.
  // The controller is not updated in such a frame.
  if (finish) {
    app.NextScene();
    Log("asked");
    return;
  }
  Controller::Update();
}

void ProbeScene::keyPressed(ofKeyEventArgs& args) {
  Controller::keyPressed(args);
}

void ProbeScene::keyReleased(ofKeyEventArgs& args) {
  Controller::keyReleased(args);
}

ofVec3f ProbeScene::GetPlayerPosition() {
  Log("position");
  // One unit along x from the given position, so a test can tell the position handed on from the
  // one received.
  return position + ofVec3f(1, 0, 0);
}

Model& ProbeScene::model() {
  return own_model;
}

// Slots 0 to 11 give 20 to 240, which fit a colour channel.
int ProbeScene::Grey(unsigned slot) {
  return 20 + 20 * static_cast<int>(slot);
}

void ProbeScene::Log(const std::string& what) {
  log.push_back(what + " " + std::to_string(slot));
}
