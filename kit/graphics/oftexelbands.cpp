#include "kit/graphics/oftexelbands.h"

#include <algorithm>
#include <cstddef>

namespace {

// Below this share of the picture left out, drawing it whole costs no more.
constexpr double kWorthLeavingOut = 0.5;

// The columns [left, right) of the texels with alpha; left == right when there are none.
struct Columns {
  int left = 0, right = 0;
  bool empty() const { return left >= right; }
  void add(const Columns& other) {
    if (other.empty())
      return;
    if (empty()) {
      *this = other;
      return;
    }
    left = std::min(left, other.left);
    right = std::max(right, other.right);
  }
};

Columns rowColumns(const unsigned char* row, int w, int channels) {
  const unsigned char* alpha = row + channels - 1;
  int left = 0;
  while (left < w && alpha[std::size_t(left) * std::size_t(channels)] == 0)
    ++left;
  int right = w;
  while (right > left && alpha[std::size_t(right - 1) * std::size_t(channels)] == 0)
    --right;
  return {left, right};
}

}  // namespace

ofTexelBands ofTexelBands::measure(const unsigned char* texels, int w, int h, int channels) {
  ofTexelBands bands;
  if (texels == nullptr || w <= 0 || h <= 0 || channels <= 0)
    return bands;
  const int count = (h + kRows - 1) / kRows;
  std::vector<Columns> tight(static_cast<std::size_t>(count));
  const std::size_t stride = std::size_t(w) * std::size_t(channels);
  for (int y = 0; y < h; ++y)
    tight[std::size_t(y / kRows)].add(rowColumns(texels + std::size_t(y) * stride, w, channels));
  // Filtering reaches into the next band up and down; the rows of a band stay its own.
  long long kept = 0;
  for (int k = 0; k < count; ++k) {
    Columns reach = tight[std::size_t(k)];
    if (k > 0)
      reach.add(tight[std::size_t(k - 1)]);
    if (k + 1 < count)
      reach.add(tight[std::size_t(k + 1)]);
    if (reach.empty())
      continue;
    // Sides on a coarse grid: more bands alike, so fewer rectangles.
    reach.left = reach.left / kColumns * kColumns;
    reach.right = std::min(w, (reach.right + kColumns - 1) / kColumns * kColumns);
    const int top = k * kRows, bottom = std::min(h, top + kRows);
    std::vector<ofTexelRect>& rects = bands.rects_;
    if (!rects.empty() && rects.back().bottom == top && rects.back().left == reach.left &&
        rects.back().right == reach.right) {
      rects.back().bottom = bottom;
    } else {
      rects.push_back({top, bottom, reach.left, reach.right});
    }
    kept += static_cast<long long>(bottom - top) * (reach.right - reach.left);
  }
  if (static_cast<double>(kept) > (1 - kWorthLeavingOut) * double(w) * double(h))
    bands.rects_.clear();
  return bands;
}
