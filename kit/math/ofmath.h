#pragma once
// Small scalar helpers and angle constants.
//
//   float w = ofMap(value, lo, hi, 0, barWidth, true);
//   float a = ofLerp(a, target, 0.1f);
//   float r = ofDegToRad(45);

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double TWO_PI = 6.28318530717958647693;
inline constexpr double FOUR_PI = 12.56637061435917295385;
inline constexpr double HALF_PI = 1.57079632679489661923;
inline constexpr double DEG_TO_RAD = PI / 180.0;
inline constexpr double RAD_TO_DEG = 180.0 / PI;

// Linear map of value from [inputMin, inputMax] to [outputMin, outputMax]. An empty input
// range maps everything to outputMin; with clamp the result stays inside the output range
// whichever way round it is given.
float ofMap(float value, float inputMin, float inputMax, float outputMin, float outputMax,
            bool clamp = false);
float ofLerp(float start, float stop, float amount);
float ofClamp(float value, float min, float max);
// Where value lies in [min, max] as 0..1, clamped.
float ofNormalize(float value, float min, float max);
bool ofInRange(float value, float min, float max);
float ofRadToDeg(float radians);
float ofDegToRad(float degrees);
float ofDist(float x1, float y1, float x2, float y2);
float ofDist(float x1, float y1, float z1, float x2, float y2, float z2);
float ofDistSquared(float x1, float y1, float x2, float y2);
float ofDistSquared(float x1, float y1, float z1, float x2, float y2, float z2);
int ofSign(float value);
