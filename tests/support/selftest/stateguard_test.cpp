// The guard puts back each kind of state it keeps, whatever the test did with it.
#include "support/stateguard.h"

#include <gtest/gtest.h>

#include <string>

#include "kit/utils/ofclock.h"
#include "kit/utils/ofdatapath.h"
#include "kit/utils/ofnoise.h"
#include "kit/utils/ofrandom.h"
#include "parameters/parameter.h"

namespace {

// Both starting modes are tried, since a guard that always went back to one fixed mode would pass
// for that mode alone.
TEST(StateGuard, PutsTheClockModesBack) {
  for (const bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "fixed" : "real");
    ofClockSetFixed(fixed);
    {
      const StateGuard kept;
      ofClockSetFixed(!fixed);
      ofClockSetPaused(true);
    }
    EXPECT_EQ(ofClockIsFixed(), fixed);
    EXPECT_FALSE(ofClockIsPaused());
  }
  // The last round leaves the clock fixed, so the real clock is set again for the tests that
  // follow.
  ofClockSetFixed(false);
}

TEST(StateGuard, PutsTheRandomGeneratorsAndTheNoiseBack) {
  // Read before the guard exists. The guard seeds the noise as at process start, so the last check
  // needs the noise to have that seed here already.
  const float noise = ofNoise(0.37f, 1.5f);
  const ofRandomState game = ofRandomGetState();
  const ofRandomState drawing = ofDrawingRandom().getState();
  // Takes the next number of each generator and then rewinds both, so the numbers that must follow
  // the guard are known in advance.
  const float next_game = ofRandomuf();
  const float next_drawing = ofDrawingRandom().randomuf();
  ofRandomSetState(game);
  ofDrawingRandom().setState(drawing);
  {
    const StateGuard kept;
    ofSeedRandom(3);
    ofSeedNoise(11);
    ofRandomuf();
    ofDrawingRandom().randomuf();
  }
  EXPECT_EQ(ofRandomuf(), next_game);
  EXPECT_EQ(ofDrawingRandom().randomuf(), next_drawing);
  EXPECT_EQ(ofNoise(0.37f, 1.5f), noise);
}

TEST(StateGuard, PutsTheDataFolderBack) {
  const std::string root = ofGetDataPathRoot();
  {
    const StateGuard kept;
    ofSetDataPathRoot("/tmp/elsewhere");
  }
  EXPECT_EQ(ofGetDataPathRoot(), root);
  {
    const StateGuard kept{"/tmp/pictures"};
    // The root reads back with a slash added to the folder that was given.
    EXPECT_EQ(ofGetDataPathRoot(), "/tmp/pictures/");
  }
  EXPECT_EQ(ofGetDataPathRoot(), root);
}

TEST(StateGuard, PutsEveryParameterBackAndKeepsTheirDependencies) {
  // Registered before its input, so putting the input back marks it stale again.
  Parameter<float>* input = nullptr;
  Parameter<float> height("height", [&input](Dependent* self) { return input->GetValue(self); });
  Parameter<float> length("length", [](Dependent*) { return 20.0f; });
  // The function of height follows this pointer, so it must be set before height is first
  // computed.
  input = &length;
  Parameter<float> half("half", [&length](Dependent* self) { return length.GetValue(self) / 2; });
  Parameter<int> count("count", [](Dependent*) { return 7; });
  Parameter<std::string> name("name", [](Dependent*) { return std::string("court"); });
  height = 3;  // set by hand before the guard
  {
    const StateGuard kept;
    // Both half and height take their value from length, so this one change reaches both: 30 / 2 =
    // 15 and 30.
    length = 30;
    count = 1;
    name = "field";
    EXPECT_EQ(float(half), 15);
    EXPECT_EQ(float(height), 30) << "a changed input replaces a value set by hand";
  }
  EXPECT_EQ(float(length), 20);
  EXPECT_EQ(float(half), 10);
  // The guard sets height to 3 first and length to 20 after it, which marks height stale. Without
  // the guard's last pass, which marks all parameters fresh, height would be computed again and
  // read 20 here.
  EXPECT_EQ(float(height), 3) << "the value set by hand comes back";
  EXPECT_EQ(int(count), 7);
  EXPECT_EQ(std::string(name), "court");

  // Putting values back must not cut the links between parameters: with length at 40, half becomes
  // 40 / 2 = 20, and height follows to 40 although its 3 was set by hand.
  length = 40;
  EXPECT_EQ(float(half), 20) << "what follows from a value still follows it";
  EXPECT_EQ(float(height), 40);
}

}  // namespace
