#pragma once
// Where a picture's see-through texels are not: rectangles, a band of rows high, that hold
// every texel with alpha and every texel filtering could blend with one. A blended picture
// drawn through them leaves out only texels that would change nothing, which saves the
// software rasteriser the tiles round a title's letters.
//
//   ofTexelBands bands = ofTexelBands::measure(rgba, 154, 483, 4);
//   for (const ofTexelRect& r : bands.rects()) { /* texels r.left..r.right, r.top..r.bottom */ }

#include <vector>

// Texels [left, right) of rows [top, bottom).
struct ofTexelRect {
  int top, bottom, left, right;
};

class ofTexelBands {
 public:
  // The rows of a band, and the columns its sides keep to.
  static constexpr int kRows = 16;
  static constexpr int kColumns = 16;

  // From w x h texels of `channels` bytes each, the last of them alpha, rows from the top.
  // None when the rectangles would leave out less than half the picture: the edges they add
  // cost a multisampling rasteriser about what the texels left out would have.
  static ofTexelBands measure(const unsigned char* texels, int w, int h, int channels);

  // Top to bottom, none overlapping; consecutive bands with the same columns are one.
  const std::vector<ofTexelRect>& rects() const { return rects_; }
  bool empty() const { return rects_.empty(); }

 private:
  std::vector<ofTexelRect> rects_;
};
