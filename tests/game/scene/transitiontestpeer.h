#pragma once
// The page's angle in degrees, for the tests of how the turn steps.
//
//   EXPECT_LT(TransitionTestPeer::PageAngle(turn), 90.0f);

#include "scene/transition.h"

struct TransitionTestPeer {
  static float PageAngle(const Transition& transition) { return transition.page_angle; }
};
