// Shapes smooth their own edges: each pixel an edge crosses shows the share of it the shape
// covers. Drawn white on black at sub-pixel offsets, every pixel is compared with the exact
// area of the pixel inside the shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "kit/graphics/ofmatrixstack.h"
#include "support/windowtest.h"

namespace {

constexpr int kSize = 64;

struct Point {
  double x, y;
};

// The part of a convex polygon on the inner side of x * nx + y * ny <= limit.
std::vector<Point> clipped(const std::vector<Point>& polygon, double nx, double ny, double limit) {
  std::vector<Point> kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    const double da = a.x * nx + a.y * ny - limit, db = b.x * nx + b.y * ny - limit;
    if (da <= 0)
      kept.push_back(a);
    if ((da < 0) != (db < 0) && da != db) {
      const double t = da / (da - db);
      kept.push_back({a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)});
    }
  }
  return kept;
}

double area(const std::vector<Point>& polygon) {
  double twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Point& a = polygon[i];
    const Point& b = polygon[(i + 1) % polygon.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return std::fabs(twice) / 2;
}

// The share of pixel (x, y) inside a convex polygon: the polygon cut to the pixel's square.
double polygonCoverage(const std::vector<Point>& polygon, int x, int y) {
  std::vector<Point> inside = clipped(polygon, -1, 0, -x);
  inside = clipped(inside, 1, 0, x + 1);
  inside = clipped(inside, 0, -1, -y);
  inside = clipped(inside, 0, 1, y + 1);
  return inside.size() < 3 ? 0 : area(inside);
}

// The share of pixel (x, y) inside a disc: the height of the disc over each of many thin
// columns of the pixel, cut to the pixel.
double discCoverage(double cx, double cy, double r, int x, int y) {
  constexpr int kColumns = 400;
  double covered = 0;
  for (int i = 0; i < kColumns; ++i) {
    const double px = x + (i + 0.5) / kColumns - cx;
    if (std::fabs(px) >= r)
      continue;
    const double half = std::sqrt(r * r - px * px);
    covered += std::max(0.0, std::min(y + 1.0, cy + half) - std::max(double(y), cy - half));
  }
  return covered / kColumns;
}

std::vector<Point> rotatedRectangle(double cx, double cy, double w, double h, double degrees) {
  const double a = degrees * PI / 180, c = std::cos(a), s = std::sin(a);
  std::vector<Point> corners;
  for (const Point& p :
       {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2}, Point{-w / 2, h / 2}})
    corners.push_back({cx + p.x * c - p.y * s, cy + p.x * s + p.y * c});
  return corners;
}

// A line of the given width between a and b, with flat ends.
std::vector<Point> band(Point a, Point b, double width) {
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  const double nx = -(b.y - a.y) / length * width / 2, ny = (b.x - a.x) / length * width / 2;
  return {{a.x - nx, a.y - ny}, {a.x + nx, a.y + ny}, {b.x + nx, b.y + ny}, {b.x - nx, b.y - ny}};
}

std::vector<Point> regularPolygon(double cx, double cy, double r, int corners) {
  std::vector<Point> points;
  for (int i = 0; i < corners; ++i) {
    const double a = 2 * PI * i / corners;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

struct ShapeCase {
  std::string name;
  // Draws the shape shifted by (dx, dy) pixels.
  std::function<void(float dx, float dy)> draw;
  // The share of pixel (x, y) the shape shifted so covers.
  std::function<double(double dx, double dy, int x, int y)> coverage;
};

std::vector<Point> shifted(std::vector<Point> points, double dx, double dy) {
  for (Point& p : points) {
    p.x += dx;
    p.y += dy;
  }
  return points;
}

const ShapeCase kShapes[] = {
    {"disc",
     [](float dx, float dy) {
       ofSetCircleResolution(200);
       ofCircle(31.4f + dx, 29.7f + dy, 21.3f);
     },
     [](double dx, double dy, int x, int y) {
       return discCoverage(31.4 + dx, 29.7 + dy, 21.3, x, y);
     }},
    {"thin_line", [](float dx, float dy) { ofLine(5.3f + dx, 7.6f + dy, 58.1f + dx, 40.2f + dy); },
     [](double dx, double dy, int x, int y) {
       return polygonCoverage(band({5.3 + dx, 7.6 + dy}, {58.1 + dx, 40.2 + dy}, 1), x, y);
     }},
    {"rotated_rectangle",
     [](float dx, float dy) {
       ofTranslate(32.4f + dx, 31.7f + dy);
       ofRotateZ(27);
       ofSetRectMode(OF_RECTMODE_CENTER);
       ofRect(0, 0, 40, 22);
     },
     [](double dx, double dy, int x, int y) {
       return polygonCoverage(rotatedRectangle(32.4 + dx, 31.7 + dy, 40, 22, 27), x, y);
     }},
    {"turned_picture",
     [](float dx, float dy) {
       static ofTexture white;
       if (!white.isAllocated()) {
         const std::vector<unsigned char> texels(4 * 4 * 4, 255);
         white.loadData(texels.data(), 4, 4, GL_RGBA);
       }
       ofTranslate(32.4f + dx, 31.7f + dy);
       ofRotateZ(-33);
       white.draw(-18, -12, 36, 24);
     },
     [](double dx, double dy, int x, int y) {
       return polygonCoverage(rotatedRectangle(32.4 + dx, 31.7 + dy, 36, 24, -33), x, y);
     }},
    {"rectangle_in_depth",
     [](float dx, float dy) {
       ofTranslate(32.4f + dx, 31.7f + dy);
       ofRotateX(55);
       ofRotateZ(12);
       ofSetRectMode(OF_RECTMODE_CENTER);
       ofRect(0, 0, 44, 30);
     },
     [](double dx, double dy, int x, int y) {
       // Where the kit's own projection puts the corners: the shape is the quad between.
       static std::vector<Point> corners;
       static double shiftedBy[2] = {-1, -1};
       if (shiftedBy[0] != dx || shiftedBy[1] != dy) {
         const ofMatrixStack::State before = ofGetMatrixStack().save();
         ofSetupScreenPerspective(kSize, kSize);
         ofTranslate(32.4f + static_cast<float>(dx), 31.7f + static_cast<float>(dy));
         ofRotateX(55);
         ofRotateZ(12);
         corners.clear();
         for (const ofVec3f& c :
              {ofVec3f(-22, -15), ofVec3f(22, -15), ofVec3f(22, 15), ofVec3f(-22, 15)}) {
           const ofVec3f p = ofWorldToScreen(c);
           corners.push_back({p.x, p.y});
         }
         ofGetMatrixStack().restore(before);
         shiftedBy[0] = dx;
         shiftedBy[1] = dy;
       }
       return polygonCoverage(corners, x, y);
     }},
    {"triangle_fan",
     [](float dx, float dy) {
       ofSetCircleResolution(7);
       ofCircle(30.6f + dx, 33.2f + dy, 24);
     },
     [](double dx, double dy, int x, int y) {
       return polygonCoverage(shifted(regularPolygon(30.6, 33.2, 24, 7), dx, dy), x, y);
     }},
};

struct Offset {
  const char* name;
  float dx, dy;
};

const Offset kOffsets[] = {
    {"on_grid", 0, 0}, {"quarter", 0.25f, 0.25f}, {"off_centre", 0.6f, 0.3f}};

struct Case {
  const ShapeCase* shape;
  const Offset* offset;
  bool blending;
};

std::vector<Case> Cases() {
  std::vector<Case> cases;
  for (const ShapeCase& shape : kShapes)
    for (const Offset& offset : kOffsets)
      for (bool blending : {true, false})
        cases.push_back({&shape, &offset, blending});
  return cases;
}

class SmoothEdges : public WindowTest, public ::testing::WithParamInterface<Case> {};

TEST_P(SmoothEdges, EachEdgePixelShowsTheShareTheShapeCovers) {
  const Case& c = GetParam();
  const ofPixels pixels = render(kSize, kSize, [&] {
    if (c.blending)
      ofEnableAlphaBlending();
    ofSetColor(255);
    c.shape->draw(c.offset->dx, c.offset->dy);
  });
  double errorSum = 0;
  int edgePixels = 0, worst = 0, worstX = 0, worstY = 0;
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double exact = 255 * c.shape->coverage(c.offset->dx, c.offset->dy, x, y);
      const int seen = pixels.getColor(x, y).r;
      const int error = static_cast<int>(std::lround(std::fabs(seen - exact)));
      if (error > worst) {
        worst = error;
        worstX = x;
        worstY = y;
      }
      // A pixel is on an edge where either the shape or its drawing covers it in part.
      if ((exact > 0.5 && exact < 254.5) || (seen > 0 && seen < 255)) {
        errorSum += std::fabs(seen - exact);
        ++edgePixels;
      }
    }
  }
  ASSERT_GT(edgePixels, 0);
  RecordProperty("edge_pixels", edgePixels);
  RecordProperty("mean_error", std::to_string(errorSum / edgePixels));
  RecordProperty("worst_error", worst);
  EXPECT_LE(errorSum / edgePixels, 8.0) << "mean error over " << edgePixels << " edge pixels";
  EXPECT_LE(worst, 48) << "at pixel " << worstX << ", " << worstY;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.shape->name + "_" + info.param.offset->name +
         (info.param.blending ? "_blended" : "_unblended");
}

INSTANTIATE_TEST_SUITE_P(Shapes, SmoothEdges, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
