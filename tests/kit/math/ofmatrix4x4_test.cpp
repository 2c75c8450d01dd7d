/*
 * Checks ofMatrix4x4 mostly by sending points through it and comparing where they land. Points are
 * row vectors written on the left, p * m, so in a product the left factor acts first and the
 * translation sits in the last row. The tests build on that rule: call order, inverses, storage,
 * and last the camera and projection matrices. Both expectNear overloads allow a small tolerance,
 * as rotations and inverses are not exact in floats.
 */
#include "kit/math/ofmatrix4x4.h"

#include <gtest/gtest.h>

namespace {

void expectNear(const ofVec3f& actual, const ofVec3f& expected, float tolerance = 1e-4f) {
  EXPECT_TRUE(actual.match(expected, tolerance)) << actual << " vs " << expected;
}

void expectNear(const ofMatrix4x4& actual, const ofMatrix4x4& expected) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_NEAR(actual(r, c), expected(r, c), 1e-4f) << "(" << r << ", " << c << ")\n" << actual;
    }
  }
}

// The game's view: world metres (y up) to window pixels (y down).
ofMatrix4x4 viewMatrix() {
  // A window of 1024 by 640 pixels shows 24 by 12 metres. Height 6 becomes 6 * -640 / 12 = -320,
  // and the move by 640 brings it to 320, measured from the top.
  ofMatrix4x4 m;
  m.scale(1024 / 24.f, -640 / 12.f, 1);
  m.translate(512, 640, 0);
  return m;
}

TEST(OfMatrix4x4, TranslateAndScalePostMultiplyInCallOrder) {
  ofMatrix4x4 m = viewMatrix();
  // Scaled first, then moved: the world origin lands at the bottom centre.
  expectNear(ofVec3f(0, 0) * m, {512, 640, 0});
  expectNear(ofVec3f(12, 12) * m, {1024, 0, 0});
  expectNear(ofVec3f(-12, 6) * m, {0, 320, 0});
  EXPECT_EQ(m.getTranslation(), ofVec3f(512, 640, 0));
  // The other order moves before scaling.
  ofMatrix4x4 other;
  other.translate(1, 0, 0);
  other.scale(10, 10, 10);
  expectNear(ofVec3f(0, 0) * other, {10, 0, 0});
}

TEST(OfMatrix4x4, ProductAppliesLeftFactorFirst) {
  ofMatrix4x4 move = ofMatrix4x4::newTranslationMatrix(5, 0, 0);
  ofMatrix4x4 turn = ofMatrix4x4::newRotationMatrix(90, 0, 0, 1);
  ofMatrix4x4 grow = ofMatrix4x4::newScaleMatrix(2, 3, 4);
  ofVec3f p(1, 0, 0);
  expectNear(p * (move * turn), (p * move) * turn);
  // Moved first, (1, 0, 0) becomes (6, 0, 0) and turns to (0, 6, 0). Turned first, it is (0, 1, 0)
  // and moves to (5, 1, 0).
  expectNear(p * (move * turn), {0, 6, 0});
  expectNear(p * (turn * move), {5, 1, 0});
  expectNear(ofVec3f(1, 1, 1) * (grow * move), {7, 3, 4});

  ofMatrix4x4 pre = turn;
  pre.preMult(move);
  expectNear(pre, move * turn);
  ofMatrix4x4 post = turn;
  post.postMult(move);
  expectNear(post, turn * move);

  // The gl calls work the other way round from translate and scale: the last call acts on the
  // point first, so this equals turn * move.
  ofMatrix4x4 gl;
  gl.glTranslate(5, 0, 0);
  gl.glRotate(90, 0, 0, 1);
  expectNear(p * gl, {5, 1, 0});
}

TEST(OfMatrix4x4, RotationMatchesVectorRotation) {
  struct Case {
    float degrees;
    ofVec3f axis;
  } cases[] = {{90, {0, 0, 1}}, {-35, {1, 0, 0}}, {200, {0, 1, 0}}, {63, {1, -2, 0.5f}}};
  ofVec3f points[] = {{1, 0, 0}, {0.3f, -2, 5}, {-1, 1, 1}};
  for (const Case& c : cases) {
    ofMatrix4x4 r;
    r.makeRotationMatrix(c.degrees, c.axis);
    for (const ofVec3f& p : points) {
      expectNear(p * r, p.rotated(c.degrees, c.axis));
    }
  }
}

TEST(OfMatrix4x4, InverseRoundTrips) {
  // The negative scale mirrors, and the perspective matrix below has a last column that is not 0,
  // 0, 0, 1, so the inverse cannot rely on plain rotation and translation.
  ofMatrix4x4 composite = ofMatrix4x4::newRotationMatrix(30, 1, 1, 0) *
                          ofMatrix4x4::newScaleMatrix(2, -0.5f, 3) *
                          ofMatrix4x4::newTranslationMatrix(-4, 7, 1);
  ofMatrix4x4 perspective;
  perspective.makePerspectiveMatrix(60, 1.6, 1, 1000);
  for (const ofMatrix4x4& m : {viewMatrix(), composite, perspective}) {
    ofMatrix4x4 inverse = m.getInverse();
    expectNear(m * inverse, ofMatrix4x4());
    expectNear(inverse * m, ofMatrix4x4());
    expectNear(ofMatrix4x4::getInverseOf(m), inverse);
  }
  ofMatrix4x4 view = viewMatrix();
  // Back from pixels to metres: (640 - 512) * 24 / 1024 = 3 and (640 - 576) * 12 / 640 = 1.2.
  expectNear(ofVec3f(640, 576) * view.getInverse(), {3, 1.2f, 0});
}

TEST(OfMatrix4x4, SingularMatrixHasNoInverse) {
  ofMatrix4x4 flat = ofMatrix4x4::newScaleMatrix(1, 0, 1);
  ofMatrix4x4 target = ofMatrix4x4::newTranslationMatrix(1, 2, 3);
  // A failed inversion reports false and leaves the target as it was, whereas getInverse has only
  // its result to give and returns the identity.
  EXPECT_FALSE(target.makeInvertOf(flat));
  EXPECT_EQ(target.getTranslation(), ofVec3f(1, 2, 3));
  EXPECT_TRUE(flat.getInverse().isIdentity());
}

TEST(OfMatrix4x4, StorageIsRowAfterRowWithTranslationLast) {
  ofMatrix4x4 m = ofMatrix4x4::newTranslationMatrix(4, 5, 6);
  // Element (r, c) is at r * 4 + c, so the translation in row 3 fills 12 to 14.
  EXPECT_EQ(m.getPtr()[12], 4);
  EXPECT_EQ(m.getPtr()[13], 5);
  EXPECT_EQ(m.getPtr()[14], 6);
  EXPECT_EQ(m(3, 1), 5);
  m(0, 1) = 9;
  EXPECT_EQ(m.getPtr()[1], 9);
  EXPECT_FALSE(m.isIdentity());
  m.makeIdentity();
  EXPECT_TRUE(m.isIdentity());
  // A column vector sees the transpose.
  ofMatrix4x4 t = ofMatrix4x4::getTransposedOf(ofMatrix4x4::newTranslationMatrix(4, 5, 6));
  expectNear(t * ofVec3f(1, 1, 1), {5, 6, 7});
  expectNear(t.postMult(ofVec3f(0, 0, 0)), {4, 5, 6});
}

TEST(OfMatrix4x4, CameraMatchesTheFixedFunctionPipeline) {
  // A camera on +z looking at the origin with y up: a point in front maps to the centre.
  ofMatrix4x4 look;
  look.makeLookAtMatrix({0, 0, 10}, {0, 0, 0}, {0, 1, 0});
  // The camera looks down its own negative z, so the origin plane, ten units ahead, lands at -10.
  expectNear(ofVec3f(1, 2, 0) * look, {1, 2, -10});
  ofMatrix4x4 projection;
  projection.makePerspectiveMatrix(90, 1, 1, 100);
  // The near plane maps to depth -1 and the far plane to 1.
  expectNear(ofVec3f(0, 0, -1) * projection, {0, 0, -1});
  expectNear(ofVec3f(0, 0, -100) * projection, {0, 0, 1}, 1e-3f);
  // The 90 degree frustum's corner ray meets the edge of clip space.
  ofVec3f corner = ofVec3f(5, 5, -5) * projection;
  // Half of 90 degrees has a tangent of 1, so at distance 5 the view reaches 5 units to each side.
  EXPECT_NEAR(corner.x, 1, 1e-5f);
  EXPECT_NEAR(corner.y, 1, 1e-5f);
  ofMatrix4x4 ortho;
  // Bottom is 640 and top is 0, so window pixels with y down map to clip space with y up.
  ortho.makeOrthoMatrix(0, 1024, 640, 0, -1, 1);
  expectNear(ofVec3f(0, 0) * ortho, {-1, 1, 0});
  expectNear(ofVec3f(1024, 640) * ortho, {1, -1, 0});
}

}  // namespace
