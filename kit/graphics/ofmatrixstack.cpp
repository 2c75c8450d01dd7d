/*
 * Carries points through model-view and projection to clip space or window pixels. Changing either
 * matrix only marks the cached product stale; the next toClip multiplies it out once, and later
 * points reuse it until another change.
 */
#include "kit/graphics/ofmatrixstack.h"

#include <cmath>

#include "kit/math/ofmath.h"

void ofMatrixStack::setupPerspective(float width, float height, float fov) {
  width_ = width;
  height_ = height;
  // The camera distance at which the vertical field of view spans exactly height pixels.
  double distance = (height / 2.0) / std::tan(fov * DEG_TO_RAD / 2);
  // Pixels (y down) to the camera's frame, looking down -z from (w/2, h/2, distance).
  ofMatrix4x4 camera(1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1, 0, -width / 2.0f, height / 2.0f,
                     static_cast<float>(-distance), 1);
  ofMatrix4x4 perspective;
  // The z = 0 plane stays between the clipping planes: at height 640 and fov 60 the distance is
  // about 554, so they lie near 55 and 5543.
  perspective.makePerspectiveMatrix(fov, width / height, distance / 10, distance * 10);
  projection_ = camera * perspective;
  modelView_.makeIdentity();
  stack_.clear();
  stale_ = true;
}

void ofMatrixStack::push() {
  // The current matrix is unchanged, so the cached product stays valid.
  stack_.push_back(modelView_);
}

void ofMatrixStack::pop() {
  if (stack_.empty())
    return;
  modelView_ = stack_.back();
  stack_.pop_back();
  stale_ = true;
}

void ofMatrixStack::preMult(const ofMatrix4x4& m) {
  modelView_.preMult(m);
  stale_ = true;
}

void ofMatrixStack::refresh() const {
  ofMatrix4x4 product = modelView_ * projection_;
  for (int i = 0; i < 16; ++i)
    combined_[i] = product.getPtr()[i];
  stale_ = false;
}

ofClipPoint ofMatrixStack::toClip(float x, float y, float z) const {
  if (stale_)
    refresh();
  const float* m = combined_;
  return {x * m[0] + y * m[4] + z * m[8] + m[12], x * m[1] + y * m[5] + z * m[9] + m[13],
          x * m[2] + y * m[6] + z * m[10] + m[14], x * m[3] + y * m[7] + z * m[11] + m[15]};
}

ofVec3f ofMatrixStack::toScreen(const ofVec3f& p) const {
  ofClipPoint c = toClip(p.x, p.y, p.z);
  // Clip y points up and pixels run down, hence the flip: at width 1024 and height 640, a centred
  // point gives (512, 320).
  return {(c.x / c.w + 1) * width_ / 2, (1 - c.y / c.w) * height_ / 2, c.z / c.w};
}

ofMatrixStack::State ofMatrixStack::save() const {
  return {stack_, modelView_, projection_, width_, height_};
}

void ofMatrixStack::restore(const State& state) {
  stack_ = state.stack;
  modelView_ = state.modelView;
  projection_ = state.projection;
  width_ = state.width;
  height_ = state.height;
  // The saved state leaves out the cached product, which still belongs to the matrices just
  // replaced.
  stale_ = true;
}

ofMatrixStack& ofGetMatrixStack() {
  static ofMatrixStack stack;
  return stack;
}
