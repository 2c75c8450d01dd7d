#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "autoplay/autoplay.h"
#include "parameters/constants.h"
#include "scene/rallystate.h"
#include "support/gamedriver.h"
#include "support/stateguard.h"

namespace {

constexpr int kFrames = 300;
// Every few frames one is drawn, so that the views meet the values too.
constexpr int kDrawEvery = 50;

bool Finite(ofVec2f v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool Finite(const ofMatrix4x4& m) {
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      if (!std::isfinite(m(row, column)))
        return false;
    }
  }
  return true;
}

// Whatever a slider can set, the court scenes play on: no abort, no hang, and nothing of the
// rally or the view turns into NaN or infinity while the bot plays a few hundred frames.
class SliderExtremes : public ::testing::TestWithParam<unsigned> {
 protected:
  template <typename T>
  void PlayEveryEnd() {
    for (Parameter<T>* parameter : Parameter<T>::GetParameters()) {
      // A slider with an empty range is read-only and sets nothing.
      if (parameter->GetMinimum() == parameter->GetMaximum())
        continue;
      for (const T end : {parameter->GetMinimum(), parameter->GetMaximum()}) {
        const std::string name = parameter->GetName() + " = " + ParameterType<T>::Format(end);
        SCOPED_TRACE(name);
        // An abort leaves this line as the last one of the test's output.
        std::fprintf(stderr, "slot %u, %s\n", GetParam(), name.c_str());
        const StateGuard kept;
        *parameter = end;
        Play();
        if (HasFailure())
          return;
      }
    }
  }

  void Play() {
    Veltrane::Config config;
    config.first_slot = GetParam();
    GameDriver game(config);
    Autoplay bot(game.App(), true);
    for (int frame = 0; frame < kFrames; ++frame) {
      if (frame % kDrawEvery == 0) {
        game.Frames(1);
      } else {
        game.Updates(1);
      }
      ASSERT_TRUE(Finite(static_cast<ofMatrix4x4>(view_matrix))) << "frame " << frame;
      const Scene* scene = game.App().GetScene();
      const RallyState* rally = scene == nullptr ? nullptr : scene->GetRallyState();
      if (rally == nullptr)
        continue;
      ASSERT_TRUE(Finite(rally->RacketPosition())) << "frame " << frame;
      ASSERT_TRUE(Finite(rally->OpponentPosition())) << "frame " << frame;
      for (const RallyState::BallSighting& ball : rally->Balls()) {
        ASSERT_TRUE(Finite(ball.position) && Finite(ball.velocity)) << "frame " << frame;
      }
    }
  }
};

TEST_P(SliderExtremes, CourtScenePlaysOnAtEveryEndOfEverySlider) {
  PlayEveryEnd<float>();
  if (!HasFailure())
    PlayEveryEnd<int>();
}

// The first match, the ten opponents, the practice and the tree people.
INSTANTIATE_TEST_SUITE_P(CourtScenes, SliderExtremes, ::testing::Values(2u, 4u, 6u, 8u));

}  // namespace
