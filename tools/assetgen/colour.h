#pragma once
namespace assetgen {

// A straight (not premultiplied) RGBA colour with channels in [0, 1].
//   constexpr Colour ink{0.15f, 0.14f, 0.16f, 1};
//   Colour wash = Colour::Mix(ink, Colour{0.95f, 0.93f, 0.87f, 1}, 0.7f).WithAlpha(0.5f);
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;

  // Channel-wise interpolation from a (t = 0) to b (t = 1).
  static Colour Mix(const Colour& a, const Colour& b, float t);
  Colour WithAlpha(float alpha) const;
  // Multiplies the colour channels (not alpha): below 1 darkens, above 1 lightens.
  Colour Scaled(float factor) const;
};

}  // namespace assetgen
