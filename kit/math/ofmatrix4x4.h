#pragma once
// A 4x4 float transform acting on row vectors: p' = p * M, translation in the last row.
// A * B applies A first, then B. The 16 floats are row after row, which is exactly the
// column-major layout OpenGL expects, so getPtr() goes straight to glLoadMatrixf.
//
//   ofMatrix4x4 view;                       // identity
//   view.scale(64, -64, 1);                 // post-multiplies: scale first ...
//   view.translate(512, 640, 0);            // ... then move
//   ofVec3f pixel = ofVec3f(2, 1) * view;   // (640, 576, 0)
//   ofVec3f world = pixel * view.getInverse();

#include <ostream>

#include "kit/math/ofvec3f.h"

class ofMatrix4x4 {
 public:
  // The identity.
  ofMatrix4x4();
  // 16 values row after row.
  explicit ofMatrix4x4(const float* values);
  ofMatrix4x4(float a00, float a01, float a02, float a03, float a10, float a11, float a12,
              float a13, float a20, float a21, float a22, float a23, float a30, float a31,
              float a32, float a33);

  void set(const float* values);
  float* getPtr() { return &m_[0][0]; }
  const float* getPtr() const { return &m_[0][0]; }
  float& operator()(int row, int col) { return m_[row][col]; }
  float operator()(int row, int col) const { return m_[row][col]; }
  bool isIdentity() const;
  ofVec3f getTranslation() const { return {m_[3][0], m_[3][1], m_[3][2]}; }

  void makeIdentity();
  void makeTranslationMatrix(float x, float y, float z);
  void makeScaleMatrix(float x, float y, float z);
  // angle in degrees about axis (any length), right-handed.
  void makeRotationMatrix(float angle, float x, float y, float z);
  void makeRotationMatrix(float angle, const ofVec3f& axis);
  // Same projections and camera as glFrustum, glOrtho, gluPerspective and gluLookAt.
  void makeFrustumMatrix(double left, double right, double bottom, double top, double zNear,
                         double zFar);
  void makeOrthoMatrix(double left, double right, double bottom, double top, double zNear,
                       double zFar);
  void makePerspectiveMatrix(double fovy, double aspectRatio, double zNear, double zFar);
  void makeLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up);
  // False (and this matrix unchanged) when m is singular.
  bool makeInvertOf(const ofMatrix4x4& m);
  void makeFromMultiplicationOf(const ofMatrix4x4& a, const ofMatrix4x4& b);

  static ofMatrix4x4 newTranslationMatrix(float x, float y, float z);
  static ofMatrix4x4 newScaleMatrix(float x, float y, float z);
  static ofMatrix4x4 newRotationMatrix(float angle, float x, float y, float z);
  // The identity when m is singular.
  static ofMatrix4x4 getInverseOf(const ofMatrix4x4& m);
  static ofMatrix4x4 getTransposedOf(const ofMatrix4x4& m);
  ofMatrix4x4 getInverse() const { return getInverseOf(*this); }

  // Apply this matrix first, then the product.
  ofMatrix4x4 operator*(const ofMatrix4x4& m) const;
  ofMatrix4x4& operator*=(const ofMatrix4x4& m) {
    postMult(m);
    return *this;
  }
  // this = m * this: m acts before what this matrix already did.
  void preMult(const ofMatrix4x4& m);
  // this = this * m: m acts after.
  void postMult(const ofMatrix4x4& m);

  // v as a row vector: v * M, divided by w.
  ofVec3f preMult(const ofVec3f& v) const;
  // v as a column vector: M * v, divided by w.
  ofVec3f postMult(const ofVec3f& v) const;
  ofVec3f operator*(const ofVec3f& v) const { return postMult(v); }

  // Post-multiplying: the new transform acts after the existing one (M = M * T).
  void translate(float x, float y, float z) { postMultTranslate(ofVec3f(x, y, z)); }
  void scale(float x, float y, float z) { postMultScale(ofVec3f(x, y, z)); }
  void rotate(float angle, float x, float y, float z) { postMultRotate(angle, x, y, z); }
  void postMultTranslate(const ofVec3f& v);
  void postMultScale(const ofVec3f& v);
  void postMultRotate(float angle, float x, float y, float z);
  // Pre-multiplying, as glTranslate/glScale/glRotate do: the new transform acts first.
  void preMultTranslate(const ofVec3f& v);
  void preMultRotate(float angle, float x, float y, float z);
  void glTranslate(float x, float y, float z) { preMultTranslate(ofVec3f(x, y, z)); }
  void glRotate(float angle, float x, float y, float z) { preMultRotate(angle, x, y, z); }

 private:
  float m_[4][4];
};

// Row after row, one row per line.
std::ostream& operator<<(std::ostream& out, const ofMatrix4x4& m);
