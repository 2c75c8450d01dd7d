#pragma once
// An 8-bit RGBA colour. Channel values given as floats are clamped to 0..255 and truncated.
//
//   ofColor paper(245, 240, 230);
//   ofColor shadow(0, 32);                        // grey 0 at alpha 32
//   ofColor dusk = ofColor::white.getLerped(ofColor::black, 0.25f);  // (191, 191, 191, 255)

#include <ostream>

class ofColor {
 public:
  unsigned char r = 255;
  unsigned char g = 255;
  unsigned char b = 255;
  unsigned char a = 255;

  // Opaque white.
  constexpr ofColor() = default;
  constexpr ofColor(float red, float green, float blue, float alpha = 255)
      : r(channel(red)), g(channel(green)), b(channel(blue)), a(channel(alpha)) {}
  constexpr ofColor(float grey, float alpha = 255)
      : r(channel(grey)), g(channel(grey)), b(channel(grey)), a(channel(alpha)) {}
  constexpr ofColor(const ofColor& color, float alpha)
      : r(color.r), g(color.g), b(color.b), a(channel(alpha)) {}

  static constexpr float limit() { return 255; }
  // 0xRRGGBB.
  static ofColor fromHex(int hex, float alpha = 255);

  void set(float red, float green, float blue, float alpha = 255);
  void setHex(int hex, float alpha = 255);
  int getHex() const;

  // Moves each channel amount of the way toward target (0 keeps this colour, 1 gives target).
  ofColor& lerp(const ofColor& target, float amount);
  ofColor getLerped(const ofColor& target, float amount) const;

  bool operator==(const ofColor& c) const { return r == c.r && g == c.g && b == c.b && a == c.a; }
  bool operator!=(const ofColor& c) const { return !(*this == c); }
  unsigned char& operator[](int i) { return (&r)[i]; }
  unsigned char operator[](int i) const { return (&r)[i]; }

  static const ofColor white, gray, black, red, green, blue, cyan, magenta, yellow, orange;

 private:
  static constexpr unsigned char channel(float v) {
    return static_cast<unsigned char>(v <= 0 ? 0 : v >= 255 ? 255 : v);
  }
};

// Constant-initialised, so other static objects may use them during start-up.
inline constexpr ofColor ofColor::white{255, 255, 255};
inline constexpr ofColor ofColor::gray{128, 128, 128};
inline constexpr ofColor ofColor::black{0, 0, 0};
inline constexpr ofColor ofColor::red{255, 0, 0};
inline constexpr ofColor ofColor::green{0, 255, 0};
inline constexpr ofColor ofColor::blue{0, 0, 255};
inline constexpr ofColor ofColor::cyan{0, 255, 255};
inline constexpr ofColor ofColor::magenta{255, 0, 255};
inline constexpr ofColor ofColor::yellow{255, 255, 0};
inline constexpr ofColor ofColor::orange{255, 165, 0};

// Prints "r, g, b, a" as numbers.
std::ostream& operator<<(std::ostream& out, const ofColor& c);
