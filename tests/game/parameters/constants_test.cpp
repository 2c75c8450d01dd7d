/*
 * Checks the game's constants as a network of values computed from one another: their default
 * listing, slider ranges, recorded dependencies and recomputation after a change. A parameter
 * learns who depends on it only when a formula reads it, so the fixture prints the whole listing
 * first and thereby runs every formula. Later tests set one value and look at what follows, either
 * through the printed lines or by reading single values. The parameters are globals, so a guard
 * accompanies each test that changes them.
 */
#include "parameters/constants.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/stateguard.h"

namespace {

using ::testing::FloatEq;
using ::testing::UnorderedElementsAreArray;

// Names, registry order, types and every default formula, as the command line lists them.
const char* const kDefaultListing = R"(angular_damping float 0.1
angular_velocity float 200
aspect_ratio float 1.6
ball_cartoon_factor float 2
ball_initial_position ofVec2f 11.8 2
ball_initial_velocity ofVec2f -12.0362 5.53999
ball_mass float 0.056
ball_radius float 0.06858
ball_trail_length int 256
ball_trail_length_scholar int 400
box2d_velocity_iterations int 8
box2d_position_iterations int 3
ceiling_height float 100
court_height float 14.8625
court_length float 23.78
court_thickness float 0.5
default_angle float 0
default_angular_velocity float 0
delta_time float 0.015
density float 3.79003
font_filename string UbuntuMono-R.ttf
frame_rate float 60
friction float 0.3
gravity float 9.81
gravity_vector b2Vec2 0 -9.81
half_court_height float 7.43125
half_court_length float 11.89
half_court_thickness float 0.25
half_net_thickness float 0.03429
half_window_width float 512
high_hit_mean float 10
hit_variance float 0.05
linear_damping float 0.1
low_hit_mean float 13
max_balls int 1500
max_balls_goal float 1200
max_balls_goal_fraction float 0.8
net_height float 0.914
net_thickness float 0.06858
player_move_smooth_factor float 0.2
racket_radius float 0.231
racket_speed float 0.135
racket_diagonal_hit_direction ofVec2f 0.5547 0.83205
racket1_high_hit_direction ofVec2f 0.707107 0.707107
racket1_low_hit_direction ofVec2f 0.894427 0.447214
racket1_start_position ofVec2f -8 0.731
racket2_high_hit_direction ofVec2f -0.707107 0.707107
racket2_low_hit_direction ofVec2f -0.894427 0.447214
racket2_start_position ofVec2f 8 0.731
rect_line_width float 0.1
restitution float 0.728
save_every_n_frames int 2
sound_volume_rate float 0.01
view_matrix ofMatrix4x4 43.0614 0 0 0 0 -43.0614 0 0 0 0 1 0 512 640 0 1
view_matrix_inverse ofMatrix4x4 0.0232227 0 0 0 0 -0.0232227 0 0 0 0 1 0 -11.89 14.8625 0 1
window_height int 640
window_width int 1024
IntroductionModel::create_delay float 0.1
IntroductionModel::gravity float 9.81
IntroductionModel::gravity_vector b2Vec2 0 -9.81
)";

// Printing reads every parameter and so runs each formula that is due. SetUp calls this for that
// effect alone and drops the text.
std::string Listing() {
  std::ostringstream out;
  PrintParameters(out);
  return out.str();
}

// Name -> listed line.
std::map<std::string, std::string> ListedLines() {
  std::map<std::string, std::string> lines;
  std::istringstream in(Listing());
  for (std::string line; std::getline(in, line);) {
    // The key ends at the first space, since values may contain spaces themselves: "gravity_vector
    // b2Vec2 0 -9.81" is stored under "gravity_vector".
    lines[line.substr(0, line.find(' '))] = line;
  }
  return lines;
}

// Every parameter with its name.
std::map<Dependent*, std::string> AllParameters() {
  std::map<Dependent*, std::string> all;
  // Generic, because each value type has its own registry with its own pointer type; the shared
  // base Dependent lets them all be keys of one map.
  auto add = [&all](const auto& registry) {
    for (auto* parameter : registry) {
      all[parameter] = parameter->GetName();
    }
  };
  add(Parameter<int>::GetParameters());
  add(Parameter<float>::GetParameters());
  add(Parameter<ofVec2f>::GetParameters());
  add(Parameter<b2Vec2>::GetParameters());
  add(Parameter<std::string>::GetParameters());
  add(Parameter<ofMatrix4x4>::GetParameters());
  return all;
}

// Multiplies a row vector by the matrix, so the translation sits in the last row: with the default
// view matrix, (0, 0) becomes (512, 640).
ofVec2f Transform(const ofVec2f& point, const ofMatrix4x4& matrix) {
  return ofVec2f(ofVec3f(point.x, point.y, 0) * matrix);
}

class ConstantsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Listing();  // every formula runs, so every dependency edge exists
  }

  StateGuard kept;
};

// Compares the text as printed, with floats shortened to about six digits. Smaller differences
// pass here and are left to the precision test.
TEST_F(ConstantsTest, ListsEveryDefaultInRegistryOrder) {
  EXPECT_EQ(Listing(), kDefaultListing);
}

// The formulas that fix where they compute in double precision, to the last bit.
TEST_F(ConstantsTest, FormulasKeepTheirPrecision) {
  const double pi = 3.141592653589793;
  // Rounded to float and then widened again, because the density formula divides by the stored
  // float radius and not by the exact 0.06858. Dropping the cast could change the last bit of the
  // expected density.
  const double radius = float(2 * 0.03429);
  struct Case {
    const char* name;
    float actual;
    float expected;
  } cases[] = {
      {"ball_radius", ball_radius, float(2 * 0.03429)},
      {"racket_radius", racket_radius, float(2 * 0.1155)},
      {"delta_time", delta_time, float(0.9 / 60)},
      {"density", density, float(double(0.056f) / pi / radius / radius)},
      {"max_balls_goal", max_balls_goal, 1200},
      {"court_height", court_height, 23.78f / 1.6f},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(test.actual, test.expected) << test.name;
  }
  ofVec2f velocity = ball_initial_velocity;
  // Points from the ball's start (11.8, 2) to half the court's height above the net's foot, (0,
  // 7.43125), which gives (-11.8, 5.43125).
  ofVec2f direction = ofVec2f(0, 23.78f / 1.6f / 2) - ofVec2f(11.8f, 2);
  // Multiplies first and divides afterwards. The other order may round differently, and this
  // comparison is exact.
  EXPECT_EQ(velocity, direction * 13.25f / direction.length());
  EXPECT_THAT(velocity.length(), FloatEq(13.25f));
}

TEST_F(ConstantsTest, SliderRangesInRegistryOrder) {
  struct Range {
    std::string name;
    float minimum;
    float maximum;
  };
  // The order counts, as entries are compared by index. A range belongs to the slider and does not
  // limit the value: court_height ends at 10 here, while its default is 14.8625.
  const std::vector<Range> floats = {
      {"angular_damping", 0, 1},
      {"angular_velocity", -100, 200},
      {"aspect_ratio", 0.1f, 10},
      {"ball_cartoon_factor", 0.05f, 5},
      {"ball_mass", 0, 10},
      {"ball_radius", 0.01f, 10},
      {"ceiling_height", 0.5f, 100},
      {"court_height", 0.1f, 10},
      {"court_length", 0.5f, 50},
      {"court_thickness", 0, 10},
      {"default_angle", 0, 6.2831855f},
      {"default_angular_velocity", -100, 100},
      {"delta_time", 0, 1},
      {"density", 0, 100},
      {"frame_rate", 10, 120},
      {"friction", 0, 1},
      {"gravity", -10, 10},
      {"half_court_height", 0, 10},
      {"half_court_length", 0.25f, 25},
      {"half_court_thickness", 0, 5},
      {"half_net_thickness", 0, 10},
      {"half_window_width", 0, 0},
      {"high_hit_mean", 0, 50},
      {"hit_variance", 0, 5},
      {"linear_damping", 0, 1},
      {"low_hit_mean", 0, 50},
      {"max_balls_goal", 0, 0},
      {"max_balls_goal_fraction", 0, 1},
      {"net_height", 0, 10},
      {"net_thickness", 0, 10},
      {"player_move_smooth_factor", 0, 1},
      {"racket_radius", 0, 10},
      {"racket_speed", 0, 10},
      {"rect_line_width", 0, 10},
      {"restitution", 0, 2},
      {"sound_volume_rate", 0.001f, 1},
      {"IntroductionModel::create_delay", 0, 1},
      {"IntroductionModel::gravity", -10, 10},
  };
  const std::vector<Range> ints = {
      {"ball_trail_length", 0, 0},
      {"ball_trail_length_scholar", 0, 0},
      {"box2d_velocity_iterations", 1, 10},
      {"box2d_position_iterations", 1, 10},
      {"max_balls", 0, 5000},
      {"save_every_n_frames", 1, 60},
      {"window_height", 0, 0},
      {"window_width", 0, 0},
  };
  auto check = [](const auto& registry, const std::vector<Range>& expected) {
    // Must come before the loop, which indexes the registry by the length of the expected list. A
    // mismatch leaves only this lambda, so the other registry is still checked.
    ASSERT_EQ(registry.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(registry[i]->GetName(), expected[i].name) << i;
      EXPECT_EQ(registry[i]->GetMinimum(), expected[i].minimum) << expected[i].name;
      EXPECT_EQ(registry[i]->GetMaximum(), expected[i].maximum) << expected[i].name;
    }
  };
  check(Parameter<float>::GetParameters(), floats);
  check(Parameter<int>::GetParameters(), ints);
}

TEST_F(ConstantsTest, FormulasRecordTheirInputs) {
  // Maps each input to the parameters whose formulas read it directly. court_height is missing
  // under window_width because it gets there through aspect_ratio.
  const std::map<Dependent*, std::set<Dependent*>> edges = {
      {&window_width, {&aspect_ratio, &half_window_width, &view_matrix}},
      {&window_height, {&aspect_ratio, &view_matrix}},
      {&aspect_ratio, {&court_height}},
      {&court_length, {&court_height, &half_court_length, &view_matrix}},
      {&court_height, {&half_court_height, &view_matrix}},
      {&half_court_height, {&ball_initial_velocity}},
      {&low_hit_mean, {&ball_initial_velocity}},
      {&ball_initial_position, {&ball_initial_velocity}},
      {&ball_cartoon_factor, {&ball_radius, &racket_radius}},
      {&ball_radius, {&density, &half_net_thickness, &net_thickness}},
      {&ball_mass, {&density}},
      {&frame_rate, {&delta_time}},
      {&gravity, {&gravity_vector}},
      {&court_thickness, {&half_court_thickness, &racket1_start_position, &racket2_start_position}},
      {&racket_radius, {&racket1_start_position, &racket2_start_position}},
      {&max_balls, {&max_balls_goal}},
      {&max_balls_goal_fraction, {&max_balls_goal}},
      {&half_window_width, {&view_matrix}},
      {&view_matrix, {&view_matrix_inverse}},
  };
  const std::map<Dependent*, std::string> all = AllParameters();
  // Adding or removing a parameter fails here first, a reminder to look at the table above as
  // well.
  ASSERT_EQ(all.size(), 60u);
  for (const auto& [parameter, name] : all) {
    auto edge = edges.find(parameter);
    // Goes through all parameters, not just the keys of the table, so an unexpected dependent of
    // an unlisted parameter is found too.
    std::set<Dependent*> expected = edge == edges.end() ? std::set<Dependent*>() : edge->second;
    EXPECT_EQ(parameter->GetDependents(), expected) << name;
  }
}

// Setting one value changes exactly the listed lines of the values computed from it,
// directly or through others.
TEST_F(ConstantsTest, SettingRecomputesEverythingDerivedFromIt) {
  struct Case {
    const char* what;
    std::function<void()> set;
    // Includes the parameter that was set. For window_width = 1280 the aspect ratio becomes 1280 /
    // 640 = 2 and the court height 23.78 / 2 = 11.89, and both lines change.
    std::vector<std::string> changed;
  } cases[] = {
      {"court_length",
       [] { court_length = 20; },
       {"court_length", "court_height", "half_court_height", "half_court_length",
        "ball_initial_velocity", "view_matrix", "view_matrix_inverse"}},
      {"window_width",
       [] { window_width = 1280; },
       {"window_width", "aspect_ratio", "court_height", "half_court_height", "half_window_width",
        "ball_initial_velocity", "view_matrix", "view_matrix_inverse"}},
      {"ball_cartoon_factor",
       [] { ball_cartoon_factor = 1; },
       {"ball_cartoon_factor", "ball_radius", "racket_radius", "density", "half_net_thickness",
        "net_thickness", "racket1_start_position", "racket2_start_position"}},
      {"max_balls", [] { max_balls = 1000; }, {"max_balls", "max_balls_goal"}},
      {"gravity", [] { gravity = 5; }, {"gravity", "gravity_vector"}},
      {"frame_rate", [] { frame_rate = 30; }, {"frame_rate", "delta_time"}},
      {"racket_speed", [] { racket_speed = 1; }, {"racket_speed"}},
      {"IntroductionModel::gravity (untracked)",
       [] { IntroductionModelParameters::gravity = 5; },
       {"IntroductionModel::gravity"}},
      {"court_height by hand",
       [] { court_height = 10; },
       {"court_height", "half_court_height", "ball_initial_velocity", "view_matrix",
        "view_matrix_inverse"}},
  };
  for (const Case& test : cases) {
    // Lives for one pass of the loop, so that a case starts from the defaults and not from the
    // previous case's value.
    const StateGuard defaults_again;
    // Reads everything before the change, so the second listing differs only by what the setting
    // caused.
    const std::map<std::string, std::string> before = ListedLines();
    test.set();
    const std::map<std::string, std::string> after = ListedLines();
    std::vector<std::string> changed;
    for (const auto& [name, line] : after) {
      if (before.at(name) != line) {
        changed.push_back(name);
      }
    }
    // Order is ignored: the map yields names alphabetically, while the table lists them by how
    // they follow from each other.
    EXPECT_THAT(changed, UnorderedElementsAreArray(test.changed)) << test.what;
  }
}

// 20 / 1.6 gives a height of 12.5 and half of it 6.25. The scale becomes 1024 / 20 = 51.2 pixels a
// metre, so the corner (10, 12.5) lands on 512 + 512 = 1024 and 640 - 640 = 0.
TEST_F(ConstantsTest, ShorterCourtFollowsThroughTheChain) {
  court_length = 20;
  EXPECT_FLOAT_EQ(float(court_height), 12.5f);
  EXPECT_FLOAT_EQ(float(half_court_length), 10);
  EXPECT_FLOAT_EQ(float(half_court_height), 6.25f);
  ofMatrix4x4 view = view_matrix;
  ofMatrix4x4 inverse = view_matrix_inverse;
  EXPECT_TRUE(Transform(ofVec2f(10, 12.5f), view).match(ofVec2f(1024, 0)));
  EXPECT_TRUE(Transform(ofVec2f(1024, 0), inverse).match(ofVec2f(10, 12.5f)));
}

TEST_F(ConstantsTest, ValueSetByHandHoldsUntilAnInputIsSet) {
  court_height = 10;
  // Gravity is no input of court_height, so setting it must not disturb the 10 set by hand.
  gravity = 1;
  EXPECT_EQ(float(court_height), 10);
  EXPECT_EQ(float(half_court_height), 5);
  // An input of court_height: the value set by hand gives way to the formula, 20 / 1.6 = 12.5.
  court_length = 20;
  EXPECT_FLOAT_EQ(float(court_height), 12.5f);

  court_height = 10;
  // The second input has the same effect, now with the court length of 20 still in force: 20 / 4 =
  // 5.
  aspect_ratio = 4;
  EXPECT_FLOAT_EQ(float(court_height), 5);
  EXPECT_FLOAT_EQ(float(half_court_height), 2.5f);
}

// The listing in SetUp has already computed the vector from 9.81. Its formula reads gravity
// without tracking, so nothing tells the vector to compute again.
TEST_F(ConstantsTest, UntrackedGravityLeavesTheComputedVectorAlone) {
  IntroductionModelParameters::gravity = 1;
  b2Vec2 vector = IntroductionModelParameters::gravity_vector;
  EXPECT_EQ(vector.y, -9.81f);
}

// The scale is 1024 / 23.78, about 43.06 pixels a metre, on both axes, and y is flipped: a height
// of 14.8625 m is 640 pixels and reaches row 0.
TEST_F(ConstantsTest, ViewMatrixMapsTheCourtOntoTheWindowAndBack) {
  struct Case {
    ofVec2f world;
    ofVec2f pixel;
  } cases[] = {
      {{0, 0}, {512, 640}},                            // the net's foot: middle of the bottom edge
      {{-11.89f, 0}, {0, 640}},                        // left wall
      {{11.89f, 14.8625f}, {1024, 0}},                 // right wall at the court's height
      {{0, 0.5f}, {512, 640 - 0.5f * 1024 / 23.78f}},  // y up, same metre on both axes
      {{-5, 7.43125f}, {512 - 5 * 1024 / 23.78f, 320}},
  };
  ofMatrix4x4 view = view_matrix;
  ofMatrix4x4 inverse = view_matrix_inverse;
  for (const Case& test : cases) {
    // The tolerance is in pixels here and in metres on the next line.
    EXPECT_TRUE(Transform(test.world, view).match(test.pixel, 1e-3f)) << test.world;
    EXPECT_TRUE(Transform(test.pixel, inverse).match(test.world, 1e-4f)) << test.pixel;
  }
}

}  // namespace
