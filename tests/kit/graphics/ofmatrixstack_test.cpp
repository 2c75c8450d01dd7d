/*
 * Checks how ofMatrixStack carries points from drawing coordinates to screen pixels. Each test
 * makes its own stack and calls setupPerspective first, which sets the screen size and starts
 * without transforms; preMult then adds transforms, and toScreen gives the pixel to compare. The
 * last tests bring earlier state back with push and pop or save and restore.
 */
#include <gtest/gtest.h>

#include "kit/graphics/ofmatrixstack.h"

namespace {

void expectPixel(const ofVec3f& actual, float x, float y) {
  EXPECT_NEAR(actual.x, x, 1e-3f);
  EXPECT_NEAR(actual.y, y, 1e-3f);
}

TEST(MatrixStack, PointsOnThePlaneZeroLandOnTheirPixels) {
  const float sizes[][2] = {{1024, 640}, {640, 480}, {50, 300}};
  for (const auto& size : sizes) {
    ofMatrixStack stack;
    stack.setupPerspective(size[0], size[1], 60);
    const ofVec3f points[] = {{0, 0}, {size[0], size[1]}, {size[0], 0}, {13.5f, size[1] - 7}};
    for (const ofVec3f& p : points)
      expectPixel(stack.toScreen(p), p.x, p.y);
  }
}

TEST(MatrixStack, PointsTowardTheCameraMoveAwayFromTheCentre) {
  ofMatrixStack stack;
  stack.setupPerspective(1024, 640, 60);
  // x = 1024 is the right edge, 512 from the centre, while y = 320 is the vertical centre, so only
  // x shows the shift.
  ofVec3f near = stack.toScreen(ofVec3f(1024, 320, 100));
  ofVec3f far = stack.toScreen(ofVec3f(1024, 320, -100));
  EXPECT_GT(near.x, 1024);
  EXPECT_LT(far.x, 1024);
  EXPECT_LT(near.z, far.z);  // nearer means smaller depth
}

TEST(MatrixStack, LaterTransformsActFirstAsOnAGlStack) {
  ofMatrixStack stack;
  stack.setupPerspective(400, 400, 60);
  // Were the first transform applied first, (10, 0) would go to (110, 50), then (-50, 110), then
  // (-100, 220).
  stack.preMult(ofMatrix4x4::newTranslationMatrix(100, 50, 0));
  stack.preMult(ofMatrix4x4::newRotationMatrix(90, 0, 0, 1));
  stack.preMult(ofMatrix4x4::newScaleMatrix(2, 2, 1));
  // (10, 0) -> scaled (20, 0) -> rotated, y down: (0, 20) -> moved (100, 70).
  expectPixel(stack.toScreen(ofVec3f(10, 0)), 100, 70);
}

TEST(MatrixStack, PopRestoresWhatPushSavedAndIgnoresAnEmptyStack) {
  ofMatrixStack stack;
  stack.setupPerspective(400, 400, 60);
  stack.preMult(ofMatrix4x4::newTranslationMatrix(5, 5, 0));
  stack.push();
  stack.preMult(ofMatrix4x4::newTranslationMatrix(100, 0, 0));
  expectPixel(stack.toScreen(ofVec3f(0, 0)), 105, 5);
  stack.pop();
  expectPixel(stack.toScreen(ofVec3f(0, 0)), 5, 5);
  // Nothing is saved any more, so this pop must leave the (5, 5) translation alone.
  stack.pop();
  expectPixel(stack.toScreen(ofVec3f(0, 0)), 5, 5);
}

TEST(MatrixStack, SavedStateComesBackWholeAfterAnotherSetup) {
  ofMatrixStack stack;
  stack.setupPerspective(400, 200, 60);
  stack.preMult(ofMatrix4x4::newTranslationMatrix(7, 9, 0));
  ofMatrixStack::State saved = stack.save();
  stack.setupPerspective(64, 64, 60);
  // The new setup drops the (7, 9) translation, so only restore can bring it back.
  expectPixel(stack.toScreen(ofVec3f(0, 0)), 0, 0);
  stack.restore(saved);
  EXPECT_EQ(stack.getScreenWidth(), 400);
  expectPixel(stack.toScreen(ofVec3f(0, 0)), 7, 9);
}

}  // namespace
