/*
 * Builds, combines, inverts and applies 4x4 float transforms for row vectors, including
 * OpenGL-style projections and a camera. The make functions replace the matrix, the static new and
 * get functions fill a fresh one and return it, and the Mult functions that take a matrix, move,
 * scale or rotation change it in place. General products go through makeFromMultiplicationOf,
 * while translating and scaling update just the affected cells. Because points multiply from the
 * left, a left factor acts before a right one.
 */
#include "kit/math/ofmatrix4x4.h"

#include <cmath>
#include <cstring>

#include "kit/math/ofmath.h"

ofMatrix4x4::ofMatrix4x4() {
  makeIdentity();
}

ofMatrix4x4::ofMatrix4x4(const float* values) {
  set(values);
}

ofMatrix4x4::ofMatrix4x4(float a00, float a01, float a02, float a03, float a10, float a11,
                         float a12, float a13, float a20, float a21, float a22, float a23,
                         float a30, float a31, float a32, float a33)
    : m_{{a00, a01, a02, a03}, {a10, a11, a12, a13}, {a20, a21, a22, a23}, {a30, a31, a32, a33}} {}

void ofMatrix4x4::set(const float* values) {
  std::memcpy(m_, values, sizeof(m_));
}

bool ofMatrix4x4::isIdentity() const {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      if (m_[r][c] != (r == c ? 1.f : 0.f)) {
        return false;
      }
    }
  }
  return true;
}

void ofMatrix4x4::makeIdentity() {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      m_[r][c] = r == c ? 1.f : 0.f;
    }
  }
}

void ofMatrix4x4::makeTranslationMatrix(float x, float y, float z) {
  makeIdentity();
  m_[3][0] = x;
  m_[3][1] = y;
  m_[3][2] = z;
}

void ofMatrix4x4::makeScaleMatrix(float x, float y, float z) {
  makeIdentity();
  m_[0][0] = x;
  m_[1][1] = y;
  m_[2][2] = z;
}

// At 90 degrees about z, m_[0][1] is 1 and m_[1][0] is -1, so the row vector (1, 0, 0) turns to
// (0, 1, 0). An axis of zero length has no direction and leaves the identity.
void ofMatrix4x4::makeRotationMatrix(float angle, float x, float y, float z) {
  makeIdentity();
  double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z);
  if (length == 0) {
    return;
  }
  double kx = x / length, ky = y / length, kz = z / length;
  double a = angle * DEG_TO_RAD;
  double c = std::cos(a), s = std::sin(a), t = 1 - c;
  // The transpose of the column-vector rotation, since points multiply from the left.
  m_[0][0] = float(c + t * kx * kx);
  m_[0][1] = float(t * kx * ky + s * kz);
  m_[0][2] = float(t * kx * kz - s * ky);
  m_[1][0] = float(t * kx * ky - s * kz);
  m_[1][1] = float(c + t * ky * ky);
  m_[1][2] = float(t * ky * kz + s * kx);
  m_[2][0] = float(t * kx * kz + s * ky);
  m_[2][1] = float(t * ky * kz - s * kx);
  m_[2][2] = float(c + t * kz * kz);
}

void ofMatrix4x4::makeRotationMatrix(float angle, const ofVec3f& axis) {
  makeRotationMatrix(angle, axis.x, axis.y, axis.z);
}

// The -1 in row 2 puts -z into w, so dividing by w shrinks distant points. With zNear 1 and zFar
// 3, z = -1 gives (2 - 3) / 1 = -1 and z = -3 gives (6 - 3) / 3 = 1. Opposite planes must differ,
// as their differences are divisors.
void ofMatrix4x4::makeFrustumMatrix(double left, double right, double bottom, double top,
                                    double zNear, double zFar) {
  *this =
      ofMatrix4x4(float(2 * zNear / (right - left)), 0, 0, 0, 0, float(2 * zNear / (top - bottom)),
                  0, 0, float((right + left) / (right - left)),
                  float((top + bottom) / (top - bottom)), float(-(zFar + zNear) / (zFar - zNear)),
                  -1, 0, 0, float(-2 * zFar * zNear / (zFar - zNear)), 0);
}

// w stays 1, so size doesn't depend on depth. With left 0 and right 800, x = 200 maps to 200 *
// 0.0025 - 1 = -0.5.
void ofMatrix4x4::makeOrthoMatrix(double left, double right, double bottom, double top,
                                  double zNear, double zFar) {
  *this = ofMatrix4x4(float(2 / (right - left)), 0, 0, 0, 0, float(2 / (top - bottom)), 0, 0, 0, 0,
                      float(-2 / (zFar - zNear)), 0, float(-(right + left) / (right - left)),
                      float(-(top + bottom) / (top - bottom)),
                      float(-(zFar + zNear) / (zFar - zNear)), 1);
}

void ofMatrix4x4::makePerspectiveMatrix(double fovy, double aspectRatio, double zNear,
                                        double zFar) {
  // Half the vertical angle gives the half height at the near plane: 90 degrees with zNear 1 gives
  // tan(45 degrees) = 1.
  double top = zNear * std::tan(fovy * DEG_TO_RAD / 2);
  double right = top * aspectRatio;
  makeFrustumMatrix(-right, right, -top, top, zNear, zFar);
}

void ofMatrix4x4::makeLookAtMatrix(const ofVec3f& eye, const ofVec3f& center, const ofVec3f& up) {
  ofVec3f f = (center - eye).getNormalized();
  ofVec3f s = f.getCrossed(up).getNormalized();
  // s and f are perpendicular unit vectors, so u needs no normalizing. This relies on up not
  // running parallel to the view direction, where s would be zero and the matrix singular.
  ofVec3f u = s.getCrossed(f);
  *this = ofMatrix4x4(s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0, -s.dot(eye),
                      -u.dot(eye), f.dot(eye), 1);
}

bool ofMatrix4x4::makeInvertOf(const ofMatrix4x4& m) {
  double a[16];
  // All of m is copied before anything is written, so a matrix can be inverted into itself.
  for (int i = 0; i < 16; ++i) {
    a[i] = m.getPtr()[i];
  }
  // Cofactor expansion through the 2x2 sub-determinants of the top and bottom row pairs.
  double s0 = a[0] * a[5] - a[4] * a[1];
  double s1 = a[0] * a[6] - a[4] * a[2];
  double s2 = a[0] * a[7] - a[4] * a[3];
  double s3 = a[1] * a[6] - a[5] * a[2];
  double s4 = a[1] * a[7] - a[5] * a[3];
  double s5 = a[2] * a[7] - a[6] * a[3];
  double c5 = a[10] * a[15] - a[14] * a[11];
  double c4 = a[9] * a[15] - a[13] * a[11];
  double c3 = a[9] * a[14] - a[13] * a[10];
  double c2 = a[8] * a[15] - a[12] * a[11];
  double c1 = a[8] * a[14] - a[12] * a[10];
  double c0 = a[8] * a[13] - a[12] * a[9];
  double det = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
  // Nothing has been written to m_ yet, so returning here keeps the old contents. The finite check
  // also turns away matrices holding infinity or NaN.
  if (det == 0 || !std::isfinite(det)) {
    return false;
  }
  double k = 1 / det;
  float r[16] = {
      float((a[5] * c5 - a[6] * c4 + a[7] * c3) * k),
      float((-a[1] * c5 + a[2] * c4 - a[3] * c3) * k),
      float((a[13] * s5 - a[14] * s4 + a[15] * s3) * k),
      float((-a[9] * s5 + a[10] * s4 - a[11] * s3) * k),
      float((-a[4] * c5 + a[6] * c2 - a[7] * c1) * k),
      float((a[0] * c5 - a[2] * c2 + a[3] * c1) * k),
      float((-a[12] * s5 + a[14] * s2 - a[15] * s1) * k),
      float((a[8] * s5 - a[10] * s2 + a[11] * s1) * k),
      float((a[4] * c4 - a[5] * c2 + a[7] * c0) * k),
      float((-a[0] * c4 + a[1] * c2 - a[3] * c0) * k),
      float((a[12] * s4 - a[13] * s2 + a[15] * s0) * k),
      float((-a[8] * s4 + a[9] * s2 - a[11] * s0) * k),
      float((-a[4] * c3 + a[5] * c1 - a[6] * c0) * k),
      float((a[0] * c3 - a[1] * c1 + a[2] * c0) * k),
      float((-a[12] * s3 + a[13] * s1 - a[14] * s0) * k),
      float((a[8] * s3 - a[9] * s1 + a[10] * s0) * k),
  };
  set(r);
  return true;
}

void ofMatrix4x4::makeFromMultiplicationOf(const ofMatrix4x4& a, const ofMatrix4x4& b) {
  // Collected in a temporary because preMult and postMult pass this matrix as one of the factors;
  // writing m_ directly would change values still to be read.
  float r[4][4];
  for (int i = 0; i < 4; ++i) {
    for (int j = 0; j < 4; ++j) {
      r[i][j] = a.m_[i][0] * b.m_[0][j] + a.m_[i][1] * b.m_[1][j] + a.m_[i][2] * b.m_[2][j] +
                a.m_[i][3] * b.m_[3][j];
    }
  }
  std::memcpy(m_, r, sizeof(m_));
}

ofMatrix4x4 ofMatrix4x4::newTranslationMatrix(float x, float y, float z) {
  ofMatrix4x4 m;
  m.makeTranslationMatrix(x, y, z);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newScaleMatrix(float x, float y, float z) {
  ofMatrix4x4 m;
  m.makeScaleMatrix(x, y, z);
  return m;
}

ofMatrix4x4 ofMatrix4x4::newRotationMatrix(float angle, float x, float y, float z) {
  ofMatrix4x4 m;
  m.makeRotationMatrix(angle, x, y, z);
  return m;
}

ofMatrix4x4 ofMatrix4x4::getInverseOf(const ofMatrix4x4& m) {
  ofMatrix4x4 inverse;
  // inverse starts as the identity and a failed inversion leaves it so, which is why the result
  // can be ignored.
  inverse.makeInvertOf(m);
  return inverse;
}

ofMatrix4x4 ofMatrix4x4::getTransposedOf(const ofMatrix4x4& m) {
  ofMatrix4x4 t;
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 4; ++c) {
      t.m_[r][c] = m.m_[c][r];
    }
  }
  return t;
}

ofMatrix4x4 ofMatrix4x4::operator*(const ofMatrix4x4& m) const {
  ofMatrix4x4 r;
  r.makeFromMultiplicationOf(*this, m);
  return r;
}

void ofMatrix4x4::preMult(const ofMatrix4x4& m) {
  makeFromMultiplicationOf(m, *this);
}

void ofMatrix4x4::postMult(const ofMatrix4x4& m) {
  makeFromMultiplicationOf(*this, m);
}

ofVec3f ofMatrix4x4::preMult(const ofVec3f& v) const {
  // w is 1 for plain translations, rotations and scales, and varies under a perspective matrix.
  // When w is 0 the coordinates come back undivided.
  float w = v.x * m_[0][3] + v.y * m_[1][3] + v.z * m_[2][3] + m_[3][3];
  float d = w != 0 ? 1 / w : 1;
  return {(v.x * m_[0][0] + v.y * m_[1][0] + v.z * m_[2][0] + m_[3][0]) * d,
          (v.x * m_[0][1] + v.y * m_[1][1] + v.z * m_[2][1] + m_[3][1]) * d,
          (v.x * m_[0][2] + v.y * m_[1][2] + v.z * m_[2][2] + m_[3][2]) * d};
}

// Gives the same result as the transposed matrix's preMult. A translation kept in the last row
// therefore feeds w here instead of moving the point.
ofVec3f ofMatrix4x4::postMult(const ofVec3f& v) const {
  float w = m_[3][0] * v.x + m_[3][1] * v.y + m_[3][2] * v.z + m_[3][3];
  float d = w != 0 ? 1 / w : 1;
  return {(m_[0][0] * v.x + m_[0][1] * v.y + m_[0][2] * v.z + m_[0][3]) * d,
          (m_[1][0] * v.x + m_[1][1] * v.y + m_[1][2] * v.z + m_[1][3]) * d,
          (m_[2][0] * v.x + m_[2][1] * v.y + m_[2][2] * v.z + m_[2][3]) * d};
}

// Column 3 is read but not written, so the update can run in place. In an affine matrix that
// column is 0, 0, 0, 1, and just the last row changes.
void ofMatrix4x4::postMultTranslate(const ofVec3f& v) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      m_[r][c] += m_[r][3] * v[c];
    }
  }
}

// Scales whole columns, the translation row included: after a move by 10 in x, scaling by 2 leaves
// a translation of 20.
void ofMatrix4x4::postMultScale(const ofVec3f& v) {
  for (int r = 0; r < 4; ++r) {
    for (int c = 0; c < 3; ++c) {
      m_[r][c] *= v[c];
    }
  }
}

void ofMatrix4x4::postMultRotate(float angle, float x, float y, float z) {
  postMult(newRotationMatrix(angle, x, y, z));
}

// Only row 3 changes, built from rows 0 to 2. On a matrix that scales by 2, moving by 10 in x adds
// 20 here, where postMultTranslate would add 10.
void ofMatrix4x4::preMultTranslate(const ofVec3f& v) {
  for (int c = 0; c < 4; ++c) {
    m_[3][c] += v.x * m_[0][c] + v.y * m_[1][c] + v.z * m_[2][c];
  }
}

void ofMatrix4x4::preMultRotate(float angle, float x, float y, float z) {
  preMult(newRotationMatrix(angle, x, y, z));
}

std::ostream& operator<<(std::ostream& out, const ofMatrix4x4& m) {
  for (int r = 0; r < 4; ++r) {
    out << m(r, 0) << ", " << m(r, 1) << ", " << m(r, 2) << ", " << m(r, 3);
    if (r < 3) {
      out << '\n';
    }
  }
  return out;
}
