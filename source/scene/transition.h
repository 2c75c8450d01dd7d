#pragma once

#include "kit/of.h"

// The page turn between two scenes: the upper half of the outgoing picture
// folds down about the court's horizontal centre line, uncovering the upper
// half of the incoming one, and the back of the page carries the incoming
// lower half. One step per Update; done after 156 steps (2.6 s at 60 fps),
// when it lets both pictures go.
//
//   Transition turn(old_picture, new_picture);
//   turn.Setup();
//   while (!turn.IsDone()) { turn.Update(); turn.Draw(); }
class Transition {
 public:
  // Degrees per Update, and the angle from which the turn counts as done.
  static constexpr double kStep = 180.0 / 156.0;
  static constexpr double kDoneAngle = 180.0 - 180.0 / 156.0;

  // Both pictures are window_width x window_height; the turn draws their
  // textures, which it shares with them, so they need not outlive it.
  Transition(ofImage& outgoing, ofImage& incoming);
  virtual ~Transition();

  void Setup();
  void Update();
  bool IsDone() const;
  // Draws the whole window. Leaves alpha blending as it found it, so the
  // incoming scene's own drawing state survives the turn.
  void Draw();

  // ((a . b) / -2 + 0.5)^2: 1 for a light facing the surface head-on, 0 for
  // one behind it.
  static float HalfLambert(ofVec3f a, ofVec3f b);
  // Rows of the half a page turned by angle degrees lies over (the upper half below 90) that
  // it hides from side to side, counted from the hinge, under the current matrix: a page is the
  // upper half of a court-sized picture, folding down about the court's horizontal centre line.
  static int RowsUnderPage(float angle, float half_court_length, float half_court_height);

 private:
  friend struct TransitionTestPeer;

  void DrawPage(float half_court_length, float court_length, float half_court_height);
  // Turns the current matrix by angle degrees about the hinge, the court's horizontal centre
  // line.
  static void TurnPage(float angle, float half_court_height);
  // Rows of a picture's half.
  static int HalfRows();
  // Rows [first, last) of the upper (top) or lower half of a picture, counted from the top
  // of that half, where the whole half would be drawn into (x, y, width, height).
  static void DrawHalf(const ofTexture& picture, bool top, float x, float y, float width,
                       float height, int first, int last);

  ofTexture old_picture;
  ofTexture new_picture;
  float page_angle = 0;
};
