/*
 * Computes pixel coverage in two ways: Fill sums signed areas along the edges of closed contours,
 * and Stroke measures each pixel's distance to the pieces of a line. Both first find the shape's
 * bounding box and clip it to the picture, and return an empty Mask if nothing is left. The mask
 * covers only that box, so picture coordinates are shifted by x0 and y0 before they index it.
 */
#include "tools/assetgen/rasterizer.h"

#include <algorithm>
#include <cmath>

namespace assetgen {
namespace {

// Adds the signed area that one edge sweeps in each pixel of its rows to `area`; a running
// sum along each row then gives the winding-weighted coverage. Rows are two cells wider than
// the mask, so the cell after the last visible one always exists.
void AccumulateEdge(Vec2 a, Vec2 b, int columns, int rows, std::vector<float>& area) {
  // A level edge sweeps no area, and its slope would divide by zero.
  if (a.y == b.y)
    return;
  float direction = 1;
  // Edges are walked downwards, and the sign remembers which way they really ran; the two sides of
  // a shape then cancel in the running sum to its right.
  if (a.y > b.y) {
    std::swap(a, b);
    direction = -1;
  }
  float slope = (b.x - a.x) / (b.y - a.y);
  int first_row = std::max(0, static_cast<int>(std::floor(a.y)));
  int last_row = std::min(rows, static_cast<int>(std::ceil(b.y)));
  // Leaves room for the write at right_cell + 1: a mask 10 wide has 12 columns, so last_cell is 10
  // and the highest index written is 11.
  const int last_cell = columns - 2;
  // The share of pixel c that lies right of an edge spread evenly over [left, right] is
  // (Q(c + 1 - left) - Q(c + 1 - right)) / span, Q being the integral of clamp(s, 0, 1).
  auto integral = [](float s) { return s <= 0 ? 0.0f : s < 1 ? s * s * 0.5f : s - 0.5f; };
  for (int row = first_row; row < last_row; ++row) {
    float top = std::max(a.y, static_cast<float>(row)),
          bottom = std::min(b.y, static_cast<float>(row + 1));
    if (bottom <= top)
      continue;
    float height = (bottom - top) * direction;
    float xa = a.x + (top - a.y) * slope, xb = a.x + (bottom - a.y) * slope;
    float left = std::min(xa, xb), right = std::max(xa, xb);
    float* line = &area[static_cast<std::size_t>(row) * columns];
    // Cells left of the mask are folded into its first cell, cells right of it into the last.
    int left_cell = std::clamp(static_cast<int>(std::floor(left)), 0, last_cell);
    int right_cell = std::clamp(static_cast<int>(std::floor(right)), 0, last_cell);
    float span = right - left;
    // Nearly upright edges are handled apart, as the general formula would divide by a tiny span.
    // An edge at x = 2.25 over a full row adds 0.75 to cell 2 and 0.25 to cell 3, so the running
    // sum reads 0.75, then 1.
    if (span < 1e-4f) {
      float middle = std::clamp((left + right) * 0.5f - left_cell, 0.0f, 1.0f);
      line[left_cell] += height * (1 - middle);
      line[left_cell + 1] += height * middle;
      continue;
    }
    float previous = 0;
    // Each cell stores only the change from the cell before. An edge going from x = 1 to x = 3
    // within one row has shares 0.25, 0.75 and 1, so 0.25, 0.5 and 0.25 are added.
    for (int cell = left_cell; cell <= right_cell; ++cell) {
      float share = height * (integral(cell + 1 - left) - integral(cell + 1 - right)) / span;
      line[cell] += share - previous;
      previous = share;
    }
    // Brings the row's total to exactly `height`, so that all cells farther right count as fully
    // past the edge.
    line[right_cell + 1] += height - previous;
  }
}

}  // namespace

Mask Rasterizer::Fill(const Path& path, int width, int height) {
  float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
  for (const auto& contour : path.Contours())
    for (Vec2 p : contour) {
      min_x = std::min(min_x, p.x);
      min_y = std::min(min_y, p.y);
      max_x = std::max(max_x, p.x);
      max_y = std::max(max_y, p.y);
    }
  int x0 = std::max(0, static_cast<int>(std::floor(min_x)));
  int y0 = std::max(0, static_cast<int>(std::floor(min_y)));
  int x1 = std::min(width, static_cast<int>(std::ceil(max_x)) + 1);
  int y1 = std::min(height, static_cast<int>(std::ceil(max_y)) + 1);
  if (x1 <= x0 || y1 <= y0)
    return Mask();
  Mask mask(x0, y0, x1 - x0, y1 - y0);
  int columns = mask.Width() + 2;
  std::vector<float> area(static_cast<std::size_t>(columns) * mask.Height(), 0.0f);
  Vec2 origin{static_cast<float>(x0), static_cast<float>(y0)};
  for (const auto& contour : path.Contours()) {
    for (std::size_t i = 0; i < contour.size(); ++i) {
      // The modulo joins the last point to the first, so contours are closed here even if the path
      // left them open.
      Vec2 a = contour[i] - origin, b = contour[(i + 1) % contour.size()] - origin;
      AccumulateEdge(a, b, columns, mask.Height(), area);
    }
  }
  for (int y = 0; y < mask.Height(); ++y) {
    // Starts afresh on each row, since an edge is entered in every row it crosses. The absolute
    // value below makes the winding direction irrelevant, and the cap turns a doubly covered
    // pixel's 2 into 1.
    float sum = 0;
    for (int x = 0; x < mask.Width(); ++x) {
      sum += area[static_cast<std::size_t>(y) * columns + x];
      mask.Local(x, y) = std::min(1.0f, std::fabs(sum));
    }
  }
  return mask;
}

Mask Rasterizer::Stroke(const std::vector<Vec2>& points, const std::vector<float>& radii, int width,
                        int height) {
  if (points.empty())
    return Mask();
  float reach = 0;
  float min_x = 1e30f, min_y = 1e30f, max_x = -1e30f, max_y = -1e30f;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // radii needs an entry for every point. The largest one widens the box, with a little more for
    // the soft edge.
    reach = std::max(reach, radii[i]);
    min_x = std::min(min_x, points[i].x);
    min_y = std::min(min_y, points[i].y);
    max_x = std::max(max_x, points[i].x);
    max_y = std::max(max_y, points[i].y);
  }
  int x0 = std::max(0, static_cast<int>(std::floor(min_x - reach - 1)));
  int y0 = std::max(0, static_cast<int>(std::floor(min_y - reach - 1)));
  int x1 = std::min(width, static_cast<int>(std::ceil(max_x + reach + 2)));
  int y1 = std::min(height, static_cast<int>(std::ceil(max_y + reach + 2)));
  if (x1 <= x0 || y1 <= y0)
    return Mask();
  Mask mask(x0, y0, x1 - x0, y1 - y0);
  // A single point still makes one piece, with both ends on that point; its squared length is 0, t
  // stays 0 and a round dot results.
  std::size_t pieces = points.size() == 1 ? 1 : points.size() - 1;
  for (std::size_t i = 0; i < pieces; ++i) {
    Vec2 a = points[i], b = points[std::min(i + 1, points.size() - 1)];
    float ra = radii[i], rb = radii[std::min(i + 1, points.size() - 1)];
    float r = std::max(ra, rb);
    // Limits the scan to pixels this piece can touch. Staying within x0 to x1 also keeps the Local
    // index valid.
    int px0 = std::max(x0, static_cast<int>(std::floor(std::min(a.x, b.x) - r - 1)));
    int py0 = std::max(y0, static_cast<int>(std::floor(std::min(a.y, b.y) - r - 1)));
    int px1 = std::min(x1, static_cast<int>(std::ceil(std::max(a.x, b.x) + r + 2)));
    int py1 = std::min(y1, static_cast<int>(std::ceil(std::max(a.y, b.y) + r + 2)));
    Vec2 along = b - a;
    float length_squared = along.Dot(along);
    for (int y = py0; y < py1; ++y) {
      for (int x = px0; x < px1; ++x) {
        Vec2 p{x + 0.5f, y + 0.5f};
        // t is the nearest place on the piece, 0 at a and 1 at b; clamping it is what rounds the
        // ends.
        float t =
            length_squared > 0 ? std::clamp((p - a).Dot(along) / length_squared, 0.0f, 1.0f) : 0.0f;
        float distance = (p - (a + along * t)).Length();
        // With radius 2, coverage is 1 up to distance 1.5, 0.5 at 2 and 0 from 2.5. With radius
        // 0.25, a pixel centred on the line gets 0.5.
        float radius = ra + (rb - ra) * t;
        // Lines thinner than a pixel keep their weight by fading instead of vanishing.
        float coverage = radius >= 0.5f ? std::clamp(radius - distance + 0.5f, 0.0f, 1.0f)
                                        : std::clamp(1 - distance, 0.0f, 1.0f) * radius * 2;
        float& cell = mask.Local(x - x0, y - y0);
        // Taking the larger value instead of adding keeps joints, where neighbouring pieces
        // overlap, from getting heavier.
        cell = std::max(cell, coverage);
      }
    }
  }
  return mask;
}

}  // namespace assetgen
