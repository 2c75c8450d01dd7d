/*
 * Holds one function pointer for the whole program and calls it afresh on every density query.
 */
#include "kit/graphics/ofpixeldensity.h"

namespace {

ofPixelDensitySource& densitySource() {
  static ofPixelDensitySource source = nullptr;
  return source;
}

}  // namespace

float ofGetPixelDensity() {
  return densitySource() ? densitySource()() : 1.0f;
}

void ofSetPixelDensitySource(ofPixelDensitySource source) {
  densitySource() = source;
}
