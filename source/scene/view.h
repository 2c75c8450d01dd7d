#pragma once

class Model;

// Draws a scene. Setup begins with ofSetFrameRate(frame_rate),
// ofSetVerticalSync(true), ofEnableAlphaBlending() and ofEnableSmoothing(),
// then loads the view's pictures. Draw is only ever given its own scene's
// model and converts it with dynamic_cast<OwnModel&>, which throws on a
// wrong type.
class View {
 public:
  virtual ~View();
  virtual void Setup() = 0;
  virtual void Draw(Model& model) = 0;
};
