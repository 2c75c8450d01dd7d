#pragma once
// The model-view stack and the projection, with the product cached for transforming many
// vertices on the CPU. Row vectors throughout: a point p lands at p * modelView * projection.
//
//   ofMatrixStack stack;
//   stack.setupPerspective(1024, 640, 60);
//   stack.push();
//   stack.preMult(ofMatrix4x4::newTranslationMatrix(100, 50, 0));
//   ofVec3f pixel = stack.toScreen(ofVec3f(0, 0, 0));   // (100, 50, ...)
//   stack.pop();

#include <vector>

#include "kit/math/ofmatrix4x4.h"
#include "kit/math/ofvec3f.h"

// A point in clip space, before the division by w.
struct ofClipPoint {
  float x, y, z, w;
};

class ofMatrixStack {
 public:
  // Projection and camera for a width x height picture: fov degrees vertically, the z = 0
  // plane 1:1 on pixels with the origin top left and y down; model-view identity, stack empty.
  void setupPerspective(float width, float height, float fov);

  void push();
  // Ignored when nothing was pushed.
  void pop();
  // modelView = m * modelView: m acts first.
  void preMult(const ofMatrix4x4& m);

  float getScreenWidth() const { return width_; }
  float getScreenHeight() const { return height_; }

  ofClipPoint toClip(float x, float y, float z) const;
  // Pixels from the top left of the picture; z is the depth in [-1, 1].
  ofVec3f toScreen(const ofVec3f& p) const;

  // Everything, for ofFbo::begin/end.
  struct State {
    std::vector<ofMatrix4x4> stack;
    ofMatrix4x4 modelView;
    ofMatrix4x4 projection;
    float width, height;
  };
  State save() const;
  void restore(const State& state);

 private:
  void refresh() const;

  std::vector<ofMatrix4x4> stack_;
  ofMatrix4x4 modelView_;
  ofMatrix4x4 projection_;
  float width_ = 1;
  float height_ = 1;
  mutable float combined_[16] = {};
  mutable bool stale_ = true;
};

// The one stack drawing uses.
ofMatrixStack& ofGetMatrixStack();
