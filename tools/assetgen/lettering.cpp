/*
 * Turns a string into pen strokes on the picture, from a fixed table of hand-drawn glyphs measured
 * in units of the letter height. Width adds up the advances and the gaps between letters; Set
 * calls it to find the left edge of the centred text, then walks the same characters, moving a pen
 * along and mapping each glyph point to pixels. Both walks must advance by the same amounts, or
 * the text drifts off its centre. Nothing is kept between calls but the table, which is built on
 * first use and never changed.
 */
#include "tools/assetgen/lettering.h"

#include <map>

namespace assetgen {
namespace {

// Both coordinates of a point, and the advance, are fractions of the letter height, so one
// multiplication by the height scales a glyph without distorting it.
struct Glyph {
  // The pen's travel for this glyph without the gap that follows. It does not bound the ink: the
  // first stroke of 'V' starts at x = -0.04, a little left of its box.
  float advance;
  std::vector<Lettering::Stroke> strokes;
};

// Drawn once by hand on a grid; corners are separate strokes so the pen lifts there.
const std::map<char, Glyph>& Glyphs() {
  // A function-local static is initialised once, on the first call, even if several threads arrive
  // together. Set and Width compare iterators from separate calls, which works because each call
  // returns this same map.
  static const std::map<char, Glyph> glyphs{
      {'0',
       {0.66f,
        {{{0.33f, 0.0f},
          {0.1f, 0.16f},
          {0.04f, 0.5f},
          {0.11f, 0.86f},
          {0.33f, 1.0f},
          {0.55f, 0.86f},
          {0.62f, 0.5f},
          {0.55f, 0.15f},
          {0.35f, 0.0f},
          {0.17f, 0.08f}}}}},
      {'1',
       {0.56f,
        {{{0.1f, 0.22f}, {0.23f, 0.12f}, {0.35f, 0.0f}},
         {{0.35f, 0.0f}, {0.34f, 0.5f}, {0.35f, 1.0f}},
         {{0.12f, 1.0f}, {0.34f, 0.985f}, {0.56f, 0.995f}}}}},
      {'2',
       {0.66f,
        {{{0.06f, 0.22f},
          {0.18f, 0.05f},
          {0.35f, 0.0f},
          {0.53f, 0.1f},
          {0.56f, 0.3f},
          {0.43f, 0.52f},
          {0.21f, 0.76f},
          {0.04f, 0.99f}},
         {{0.04f, 0.99f}, {0.32f, 0.97f}, {0.62f, 0.99f}}}}},
      {'3',
       {0.64f,
        {{{0.07f, 0.14f},
          {0.25f, 0.01f},
          {0.46f, 0.04f},
          {0.54f, 0.2f},
          {0.46f, 0.38f},
          {0.26f, 0.46f}},
         {{0.26f, 0.46f},
          {0.48f, 0.53f},
          {0.59f, 0.72f},
          {0.5f, 0.92f},
          {0.28f, 1.0f},
          {0.05f, 0.91f}}}}},
      {'4',
       {0.68f,
        {{{0.46f, 1.0f}, {0.45f, 0.5f}, {0.46f, 0.0f}},
         {{0.46f, 0.0f}, {0.25f, 0.36f}, {0.03f, 0.7f}},
         {{0.03f, 0.7f}, {0.33f, 0.69f}, {0.64f, 0.7f}}}}},
      {'5',
       {0.64f,
        {{{0.56f, 0.02f}, {0.34f, 0.01f}, {0.13f, 0.03f}},
         {{0.13f, 0.03f}, {0.11f, 0.24f}, {0.09f, 0.46f}},
         {{0.09f, 0.46f},
          {0.31f, 0.38f},
          {0.51f, 0.46f},
          {0.6f, 0.68f},
          {0.51f, 0.9f},
          {0.29f, 1.0f},
          {0.05f, 0.92f}}}}},
      {'6',
       {0.64f,
        {{{0.53f, 0.06f},
          {0.34f, 0.0f},
          {0.15f, 0.14f},
          {0.05f, 0.45f},
          {0.08f, 0.8f},
          {0.28f, 1.0f},
          {0.5f, 0.92f},
          {0.58f, 0.7f},
          {0.48f, 0.5f},
          {0.28f, 0.46f},
          {0.08f, 0.6f}}}}},
      {'7',
       {0.64f,
        {{{0.04f, 0.04f}, {0.33f, 0.02f}, {0.61f, 0.03f}},
         {{0.61f, 0.03f}, {0.41f, 0.45f}, {0.25f, 1.0f}},
         {{0.2f, 0.52f}, {0.4f, 0.51f}, {0.56f, 0.5f}}}}},
      {'8',
       {0.64f,
        {{{0.32f, 0.46f},
          {0.13f, 0.35f},
          {0.1f, 0.15f},
          {0.31f, 0.0f},
          {0.51f, 0.13f},
          {0.49f, 0.33f},
          {0.32f, 0.46f},
          {0.09f, 0.6f},
          {0.06f, 0.84f},
          {0.31f, 1.0f},
          {0.57f, 0.85f},
          {0.54f, 0.6f},
          {0.32f, 0.46f}}}}},
      {'9',
       {0.64f,
        {{{0.55f, 0.34f},
          {0.39f, 0.5f},
          {0.17f, 0.48f},
          {0.06f, 0.27f},
          {0.16f, 0.05f},
          {0.37f, 0.0f},
          {0.54f, 0.12f},
          {0.56f, 0.4f},
          {0.48f, 0.74f},
          {0.31f, 0.95f},
          {0.1f, 1.0f}}}}},
      {'V',
       {0.74f,
        {{{-0.04f, 0.07f}, {0.04f, 0.0f}, {0.11f, 0.1f}, {0.21f, 0.5f}, {0.31f, 1.0f}},
         {{0.31f, 1.0f}, {0.46f, 0.5f}, {0.59f, 0.14f}, {0.74f, 0.0f}}}}},
      {'e',
       {0.48f,
        {{{0.05f, 0.74f},
          {0.22f, 0.72f},
          {0.37f, 0.64f},
          {0.37f, 0.5f},
          {0.25f, 0.45f},
          {0.1f, 0.52f},
          {0.03f, 0.72f},
          {0.08f, 0.92f},
          {0.24f, 1.0f},
          {0.43f, 0.92f}}}}},
      {'l',
       {0.34f,
        {{{0.0f, 0.8f},
          {0.14f, 0.56f},
          {0.26f, 0.28f},
          {0.26f, 0.06f},
          {0.18f, 0.0f},
          {0.1f, 0.1f},
          {0.08f, 0.5f},
          {0.08f, 0.86f},
          {0.16f, 1.0f},
          {0.3f, 0.94f}}}}},
      {'t',
       {0.4f,
        {{{0.17f, 0.1f}, {0.15f, 0.55f}, {0.15f, 0.88f}, {0.23f, 1.0f}, {0.35f, 0.94f}},
         {{0.0f, 0.45f}, {0.19f, 0.44f}, {0.37f, 0.43f}}}}},
      {'r',
       {0.4f,
        {{{0.05f, 0.46f}, {0.06f, 0.75f}, {0.06f, 1.0f}},
         {{0.06f, 0.72f}, {0.13f, 0.54f}, {0.25f, 0.46f}, {0.37f, 0.5f}}}}},
      {'a',
       {0.52f,
        {{{0.39f, 0.55f},
          {0.25f, 0.45f},
          {0.1f, 0.52f},
          {0.03f, 0.74f},
          {0.08f, 0.94f},
          {0.22f, 1.0f},
          {0.37f, 0.86f}},
         {{0.4f, 0.45f}, {0.39f, 0.75f}, {0.41f, 0.94f}, {0.49f, 1.0f}}}}},
      {'n',
       {0.52f,
        {{{0.05f, 0.46f}, {0.06f, 0.75f}, {0.06f, 1.0f}},
         {{0.06f, 0.7f},
          {0.15f, 0.52f},
          {0.29f, 0.45f},
          {0.41f, 0.54f},
          {0.43f, 0.76f},
          {0.43f, 1.0f}}}}},
  };
  return glyphs;
}

// Space between letters, relative to the height.
constexpr float kTracking = 0.07f;

}  // namespace

float Lettering::Width(const std::string& text, float height) {
  float width = 0;
  for (char c : text) {
    auto glyph = Glyphs().find(c);
    // A character without a glyph, a space included, counts as 0.4 of the height. The loop goes
    // byte by byte, so a character encoded in several bytes takes several such gaps.
    width += (glyph == Glyphs().end() ? 0.4f : glyph->second.advance) + kTracking;
  }
  // The gap after the last letter is taken off, so the box ends with that letter's advance. Empty
  // text needs its own case, or it would come out as -0.07 of the height.
  return text.empty() ? 0 : (width - kTracking) * height;
}

std::vector<Lettering::Stroke> Lettering::Set(const std::string& text, Vec2 centre, float height,
                                              float slant) {
  std::vector<Stroke> strokes;
  // The left edge of the box, before any lean. For "7" at height 400 centred on x = 300, the width
  // is 256 and the pen starts at 172.
  float pen = centre.x - Width(text, height) / 2;
  float top = centre.y - height / 2;
  for (char c : text) {
    auto glyph = Glyphs().find(c);
    if (glyph == Glyphs().end()) {
      // The same 0.4 as in Width; change the two together.
      pen += (0.4f + kTracking) * height;
      continue;
    }
    for (const Stroke& stroke : glyph->second.strokes) {
      Stroke placed;
      // The lean is measured from mid-height, so it leaves the text centred: the top moves right
      // by half of slant, the baseline left by as much. With slant 0.1, the "7" above centred on y
      // = 320 has its first point (0.04, 0.04) at x = 172 + (0.04 + 0.096 - 0.05) * 400 = 206.4
      // and y = 120 + 16 = 136.
      for (Vec2 p : stroke)
        placed.push_back(
            {pen + (p.x + (1 - p.y) * slant - slant * 0.5f) * height, top + p.y * height});
      // Strokes of all the letters go into one flat list, in text order, with no mark of where a
      // letter ends.
      strokes.push_back(placed);
    }
    pen += (glyph->second.advance + kTracking) * height;
  }
  return strokes;
}

}  // namespace assetgen
