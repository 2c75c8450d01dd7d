#pragma once

#include <string>
#include <vector>

#include "scene/controller.h"
#include "scene/model.h"
#include "scene/scene.h"

// A scene that writes what the application does with it into a shared log and
// answers the scene keys like every scene. Each slot fills the window with its
// own grey, so pictures tell the slots apart.
class ProbeScene : public Scene, public Controller {
 public:
  ProbeScene(SceneHost& app, ofVec3f position, unsigned slot, std::vector<std::string>& log);
  ~ProbeScene() override;

  void Draw() override;
  ofImage DrawImage() override;
  void Setup() override;
  void Update() override;
  ofVec3f GetPlayerPosition() override;
  Model& model() override;
  void keyPressed(ofKeyEventArgs& args) override;
  void keyReleased(ofKeyEventArgs& args) override;

  static int Grey(unsigned slot);
  const ofVec3f& GivenPosition() const { return position; }

  // Set to make the next Update ask for the next scene, as a finished scene does.
  bool finish = false;

 private:
  void Log(const std::string& what);

  Model own_model;
  ofVec3f position;
  unsigned slot;
  std::vector<std::string>& log;
};
