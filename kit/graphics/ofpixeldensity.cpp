#include "kit/graphics/ofpixeldensity.h"

namespace {

float (*&densitySource())() {
  static float (*source)() = nullptr;
  return source;
}

}  // namespace

float ofGetPixelDensity() {
  return densitySource() ? densitySource()() : 1.0f;
}

void ofSetPixelDensitySource(float (*source)()) {
  densitySource() = source;
}
