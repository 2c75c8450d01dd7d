#include "parameters/constants.h"

// One file, in this order, so the registries (and so the sliders and the listing) follow
// it whatever order the other files' globals are built in.

namespace {

template <typename T>
std::function<T(Dependent*)> Always(T value) {
  return [value](Dependent*) { return value; };
}

constexpr double pi = 3.141592653589793;

}  // namespace

// A slider at its left edge must not make the view singular, the mouse mapping infinite
// or the sounds frozen, so the ranges of the values that divide or scale others start
// a little above zero.
Parameter<float> angular_damping("angular_damping", Always(0.1f), 0, 1);
Parameter<float> angular_velocity("angular_velocity", Always(200.0f), -100, 200);
Parameter<float> aspect_ratio(
    "aspect_ratio",
    [](Dependent* self) {
      return float(window_width.GetValue(self)) / float(window_height.GetValue(self));
    },
    0.1f, 10);
Parameter<float> ball_cartoon_factor("ball_cartoon_factor", Always(2.0f), 0.05f, 5);
Parameter<ofVec2f> ball_initial_position("ball_initial_position", Always(ofVec2f(11.8f, 2)));
// Towards the point above the net at half the court height.
Parameter<ofVec2f> ball_initial_velocity("ball_initial_velocity", [](Dependent* self) {
  float speed = float(double(low_hit_mean.GetValue(self)) + 0.25);
  ofVec2f direction =
      ofVec2f(0, half_court_height.GetValue(self)) - ball_initial_position.GetValue(self);
  return direction * speed / direction.length();
});
Parameter<float> ball_mass("ball_mass", Always(0.056f), 0, 10);
Parameter<float> ball_radius(
    "ball_radius",
    [](Dependent* self) { return float(ball_cartoon_factor.GetValue(self) * 0.03429); }, 0.01f, 10);
Parameter<int> ball_trail_length("ball_trail_length", Always(256), 0, 0);
Parameter<int> ball_trail_length_scholar("ball_trail_length_scholar", Always(400), 0, 0);
Parameter<int> box2d_velocity_iterations("box2d_velocity_iterations", Always(8), 1, 10);
Parameter<int> box2d_position_iterations("box2d_position_iterations", Always(3), 1, 10);
// Walls need some height and length for the court to be built at all.
Parameter<float> ceiling_height("ceiling_height", Always(100.0f), 0.5f, 100);
Parameter<float> court_height(
    "court_height",
    [](Dependent* self) { return court_length.GetValue(self) / aspect_ratio.GetValue(self); }, 0.1f,
    10);
Parameter<float> court_length("court_length", Always(23.78f), 0.5f, 50);
Parameter<float> court_thickness("court_thickness", Always(0.5f), 0, 10);
Parameter<float> default_angle("default_angle", Always(0.0f), 0, 6.2831855f);
Parameter<float> default_angular_velocity("default_angular_velocity", Always(0.0f), -100, 100);
Parameter<float> delta_time(
    "delta_time", [](Dependent* self) { return float(0.9 / frame_rate.GetValue(self)); }, 0, 1);
// The ball's mass over its disc area.
Parameter<float> density(
    "density",
    [](Dependent* self) {
      double radius = ball_radius.GetValue(self);
      return float(ball_mass.GetValue(self) / pi / radius / radius);
    },
    0, 100);
Parameter<std::string> font_filename("font_filename", Always(std::string("UbuntuMono-R.ttf")));
Parameter<float> frame_rate("frame_rate", Always(60.0f), 10, 120);
Parameter<float> friction("friction", Always(0.3f), 0, 1);
Parameter<float> gravity("gravity", Always(9.81f), -10, 10);
Parameter<b2Vec2> gravity_vector("gravity_vector", [](Dependent* self) {
  return b2Vec2(0, -gravity.GetValue(self));
});
Parameter<float> half_court_height(
    "half_court_height", [](Dependent* self) { return court_height.GetValue(self) / 2; }, 0, 10);
Parameter<float> half_court_length(
    "half_court_length", [](Dependent* self) { return court_length.GetValue(self) / 2; }, 0.25f,
    25);
Parameter<float> half_court_thickness(
    "half_court_thickness", [](Dependent* self) { return court_thickness.GetValue(self) / 2; }, 0,
    5);
Parameter<float> half_net_thickness(
    "half_net_thickness", [](Dependent* self) { return ball_radius.GetValue(self) / 2; }, 0, 10);
Parameter<float> half_window_width(
    "half_window_width", [](Dependent* self) { return window_width.GetValue(self) / 2.0f; }, 0, 0);
Parameter<float> high_hit_mean("high_hit_mean", Always(10.0f), 0, 50);
Parameter<float> hit_variance("hit_variance", Always(0.05f), 0, 5);
Parameter<float> linear_damping("linear_damping", Always(0.1f), 0, 1);
Parameter<float> low_hit_mean("low_hit_mean", Always(13.0f), 0, 50);
Parameter<int> max_balls("max_balls", Always(1500), 0, 5000);
Parameter<float> max_balls_goal(
    "max_balls_goal",
    [](Dependent* self) {
      return max_balls_goal_fraction.GetValue(self) * float(max_balls.GetValue(self));
    },
    0, 0);
Parameter<float> max_balls_goal_fraction("max_balls_goal_fraction", Always(0.8f), 0, 1);
Parameter<float> net_height("net_height", Always(0.914f), 0, 10);
Parameter<float> net_thickness(
    "net_thickness", [](Dependent* self) { return ball_radius.GetValue(self); }, 0, 10);
Parameter<float> player_move_smooth_factor("player_move_smooth_factor", Always(0.2f), 0, 1);
Parameter<float> racket_radius(
    "racket_radius",
    [](Dependent* self) { return float(ball_cartoon_factor.GetValue(self) * 0.1155); }, 0, 10);
Parameter<float> racket_speed("racket_speed", Always(0.135f), 0, 10);
Parameter<ofVec2f> racket_diagonal_hit_direction("racket_diagonal_hit_direction",
                                                 Always(ofVec2f(1, 1.5f).normalized()));
Parameter<ofVec2f> racket1_high_hit_direction("racket1_high_hit_direction",
                                              Always(ofVec2f(1, 1).normalized()));
Parameter<ofVec2f> racket1_low_hit_direction("racket1_low_hit_direction",
                                             Always(ofVec2f(1, 0.5f).normalized()));
Parameter<ofVec2f> racket1_start_position("racket1_start_position", [](Dependent* self) {
  return ofVec2f(-8, court_thickness.GetValue(self) + racket_radius.GetValue(self));
});
Parameter<ofVec2f> racket2_high_hit_direction("racket2_high_hit_direction",
                                              Always(ofVec2f(-1, 1).normalized()));
Parameter<ofVec2f> racket2_low_hit_direction("racket2_low_hit_direction",
                                             Always(ofVec2f(-1, 0.5f).normalized()));
Parameter<ofVec2f> racket2_start_position("racket2_start_position", [](Dependent* self) {
  return ofVec2f(8, court_thickness.GetValue(self) + racket_radius.GetValue(self));
});
Parameter<float> rect_line_width("rect_line_width", Always(0.1f), 0, 10);
Parameter<float> restitution("restitution", Always(0.728f), 0, 2);
Parameter<int> save_every_n_frames("save_every_n_frames", Always(2), 1, 60);
Parameter<float> sound_volume_rate("sound_volume_rate", Always(0.01f), 0.001f, 1);
// World metres to window pixels: the court fills the window, the ground on its bottom edge,
// the net in the middle, y up.
Parameter<ofMatrix4x4> view_matrix("view_matrix", [](Dependent* self) {
  float height = float(window_height.GetValue(self));
  ofMatrix4x4 scale;
  scale.makeScaleMatrix(float(window_width.GetValue(self)) / court_length.GetValue(self),
                        float(-window_height.GetValue(self)) / court_height.GetValue(self), 1);
  ofMatrix4x4 translation;
  translation.makeTranslationMatrix(half_window_width.GetValue(self), height, 0);
  return scale * translation;
});
Parameter<ofMatrix4x4> view_matrix_inverse("view_matrix_inverse", [](Dependent* self) {
  return ofMatrix4x4::getInverseOf(view_matrix.GetValue(self));
});
Parameter<int> window_height("window_height", Always(640), 0, 0);
Parameter<int> window_width("window_width", Always(1024), 0, 0);

Parameter<float> IntroductionModelParameters::create_delay("IntroductionModel::create_delay",
                                                           Always(0.1f), 0, 1);
Parameter<float> IntroductionModelParameters::gravity("IntroductionModel::gravity", Always(9.81f),
                                                      -10, 10);
// Reads the gravity without tracking: moving its slider leaves a vector already computed
// as it is.
Parameter<b2Vec2> IntroductionModelParameters::gravity_vector(
    "IntroductionModel::gravity_vector",
    [](Dependent*) { return b2Vec2(0, -IntroductionModelParameters::gravity); });

// Defined here, not with the listing itself, so that a program that only lists the
// parameters still links this table.
void PrintParameters(std::ostream& out) {
  parameter_listing::Print(out);
}
