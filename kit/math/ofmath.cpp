/*
 * Scalar helpers for mapping, clamping, angles and distances, built on one another without shared
 * state.
 */
#include "kit/math/ofmath.h"

#include <cfloat>
#include <cmath>

float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax,
            bool clamp) {
  // Avoids dividing by a zero or nearly zero input range.
  if (std::fabs(inputMin - inputMax) < FLT_EPSILON) {
    return outputMin;
  }
  float out = (value - inputMin) / (inputMax - inputMin) * (outputMax - outputMin) + outputMin;
  if (clamp) {
    // ofClamp needs its lower bound first. Mapping 15 from 0..10 to 100..0 gives -50; with the
    // bounds swapped it clamps to 0, but unswapped it would jump to 100.
    if (outputMax < outputMin) {
      out = ofClamp(out, outputMax, outputMin);
    } else {
      out = ofClamp(out, outputMin, outputMax);
    }
  }
  return out;
}

// The amount is not clamped, so 1.5 goes past stop.
float ofLerp(float start, float stop, float amount) {
  return start + (stop - start) * amount;
}

float ofClamp(float value, float min, float max) {
  return value < min ? min : value > max ? max : value;
}

float ofNormalize(float value, float min, float max) {
  if (min == max) {
    return 0;
  }
  return ofClamp((value - min) / (max - min), 0, 1);
}

bool ofInRange(float value, float min, float max) {
  return value >= min && value <= max;
}

float ofRadToDeg(float radians) {
  return static_cast<float>(radians * RAD_TO_DEG);
}

float ofDegToRad(float degrees) {
  return static_cast<float>(degrees * DEG_TO_RAD);
}

float ofDist(float x1, float y1, float x2, float y2) {
  return std::sqrt(ofDistSquared(x1, y1, x2, y2));
}

float ofDist(float x1, float y1, float z1, float x2, float y2, float z2) {
  return std::sqrt(ofDistSquared(x1, y1, z1, x2, y2, z2));
}

// Leaves out the square root, which is enough for comparing distances.
float ofDistSquared(float x1, float y1, float x2, float y2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1);
}

float ofDistSquared(float x1, float y1, float z1, float x2, float y2, float z2) {
  return (x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1) + (z2 - z1) * (z2 - z1);
}

int ofSign(float value) {
  return value < 0 ? -1 : value > 0 ? 1 : 0;
}
