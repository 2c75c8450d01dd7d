/*
 * Converts colours to and from 0xRRGGBB, blends them and prints them.
 */
#include "kit/math/ofcolor.h"

ofColor ofColor::fromHex(int hex, float alpha) {
  ofColor c;
  c.setHex(hex, alpha);
  return c;
}

void ofColor::set(float red, float green, float blue, float alpha) {
  *this = ofColor(red, green, blue, alpha);
}

void ofColor::setHex(int hex, float alpha) {
  set((hex >> 16) & 0xff, (hex >> 8) & 0xff, hex & 0xff, alpha);
}

// Alpha is left out: (255, 165, 0, 32) gives 0xffa500.
int ofColor::getHex() const {
  return (r << 16) | (g << 8) | b;
}

// An amount outside 0..1 overshoots before clamping: 100 toward 200 by 1.5 gives 250.
ofColor& ofColor::lerp(const ofColor& target, float amount) {
  float keep = 1.f - amount;
  r = channel(keep * r + amount * target.r);
  g = channel(keep * g + amount * target.g);
  b = channel(keep * b + amount * target.b);
  a = channel(keep * a + amount * target.a);
  return *this;
}

ofColor ofColor::getLerped(const ofColor& target, float amount) const {
  return ofColor(*this).lerp(target, amount);
}

std::ostream& operator<<(std::ostream& out, const ofColor& c) {
  // Without the casts the stream would print the channels as characters.
  return out << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a);
}
