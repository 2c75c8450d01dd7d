#pragma once

#include <memory>

#include "scene/sceneshell.h"
#include "scenes/introduction/introductioncontroller.h"
#include "scenes/introduction/introductionmodel.h"
#include "scenes/introduction/introductionview.h"

// The opening scene (slot 0): the opening picture with squares falling over
// it. It ignores the position it is handed and hands on the start position
// of the left racket.
class Introduction
    : public SceneShell<IntroductionModel, IntroductionView, IntroductionController> {
 public:
  static std::unique_ptr<Scene> Create(SceneHost& app, ofVec3f position);

  explicit Introduction(SceneHost& app);

  ofVec3f GetPlayerPosition() override;
};
