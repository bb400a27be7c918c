// Vector, rotation and matrix maths of the engine.
#include "platform/core/Math.h"

#include <iomanip>

namespace engine {

// Turns angles into unit quaternions, combines and blends them, and builds the matrices that place
// points in space. Euler angles go through angleAxis, one quaternion per axis, and toEuler reads
// them back. Mat4::trs relies on Quat::rotate for its axes, and products of such matrices chain
// transforms, with the right-hand factor applied first. The quaternion formulas assume unit
// length. Plane, box and text output helpers close the set.
Quat Quat::angleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::euler(Vec3 d) {
  // Rotation about z first, then x, then y (the order a designer's euler angles are given in).
  return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

// fmod keeps the sign of its input, so -90 stays -90 and becomes 270. Values within rounding of a
// full turn snap to 0, so 359.9998 does not show up for an unrotated object.
static float wrapDegrees(float a) {
  float r = std::fmod(a, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;
  return r;
}

Vec3 Quat::toEuler() const {
  // Inverse of euler(): R = Ry * Rx * Rz.
  float sinx = 2 * (w * x - y * z);
  // Rounding can push the value just past 1, where asin would return NaN.
  sinx = std::clamp(sinx, -1.0f, 1.0f);
  float ex = std::asin(sinx);
  float ey, ez;
  // Away from straight up or down, y and z can be separated; the cosine of x scales both atan2
  // arguments alike and cancels out.
  if (std::fabs(sinx) < 0.9999f) {
    ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
  } else {
    // With x near 90 or 270 degrees, y and z turn about the same line and only their combination
    // is known. All of it goes to y and z is set to 0.
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  }
  return {wrapDegrees(ex * kRadToDeg), wrapDegrees(ey * kRadToDeg), wrapDegrees(ez * kRadToDeg)};
}

// Hamilton product: a * b rotates by b first, then by a, so the order of factors matters.
Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Equals q * v * inverse(q) for a unit quaternion, but takes just two cross products.
Vec3 Quat::rotate(Vec3 v) const {
  Vec3 q{x, y, z};
  Vec3 t = Vec3::cross(q, v) * 2.0f;
  return v + t * w + Vec3::cross(q, t);
}

Quat Quat::slerp(Quat a, Quat b, float t) {
  float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  // q and -q are the same rotation. Flipping one when the dot product is negative makes the blend
  // take the shorter way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  // Nearly equal rotations make sin(th) approach 0, so plain linear weights replace the division.
  if (d > 0.9995f) {
    wa = 1 - t;
    wb = t;
  } else {
    // For rotations 90 degrees apart, d is 0.707 and th is 45 degrees; at t = 0.5 both weights are
    // about 0.541.
    float th = std::acos(d);
    float s = std::sin(th);
    wa = std::sin((1 - t) * th) / s;
    wb = std::sin(t * th) / s;
  }
  Quat r{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
  // The linear weights give a result slightly shorter than unit length, which this restores.
  float l = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
  return {r.x / l, r.y / l, r.z / l, r.w / l};
}

Mat4 Mat4::trs(Vec3 t, Quat q, Vec3 s) {
  Mat4 r;
  // Each column is the image of one axis, so a point is scaled, then rotated, then moved. With
  // scale 2, no rotation and translation (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
  Vec3 cx = q.rotate({1, 0, 0}) * s.x;
  Vec3 cy = q.rotate({0, 1, 0}) * s.y;
  Vec3 cz = q.rotate({0, 0, 1}) * s.z;
  r.m[0][0] = cx.x, r.m[0][1] = cx.y, r.m[0][2] = cx.z, r.m[0][3] = 0;
  r.m[1][0] = cy.x, r.m[1][1] = cy.y, r.m[1][2] = cy.z, r.m[1][3] = 0;
  r.m[2][0] = cz.x, r.m[2][1] = cz.y, r.m[2][2] = cz.z, r.m[2][3] = 0;
  r.m[3][0] = t.x, r.m[3][1] = t.y, r.m[3][2] = t.z, r.m[3][3] = 1;
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float v = 0;
      for (int k = 0; k < 4; ++k) v += m[k][row] * o.m[c][k];
      r.m[c][row] = v;
    }
  return r;
}

Vec3 Mat4::transformPoint(Vec3 p) const {
  // Treats the bottom row as 0, 0, 0, 1: there is no divide by w, so a projection matrix would not
  // work here.
  return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
          m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
          m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

Vec3 Mat4::transformVector(Vec3 v) const {
  return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z, m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
          m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::inverse() const {
  // Gauss-Jordan elimination on a row-major copy.
  double a[4][8];
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      // The left half holds the matrix and the right half the identity. The row steps that reduce
      // the left to identity turn the right into the inverse.
      a[r][c] = m[c][r];
      a[r][c + 4] = (r == c) ? 1.0 : 0.0;
    }
  for (int col = 0; col < 4; ++col) {
    // Taking the largest entry as pivot limits rounding error and copes with a zero on the
    // diagonal, as a 90 degree rotation produces.
    int pivot = col;
    for (int r = col + 1; r < 4; ++r)
      if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
    // A scale of 0 on one axis ends here.
    if (std::fabs(a[pivot][col]) < 1e-12) return Mat4{};
    if (pivot != col)
      for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
    double inv = 1.0 / a[col][col];
    for (int c = 0; c < 8; ++c) a[col][c] *= inv;
    for (int r = 0; r < 4; ++r) {
      if (r == col) continue;
      double f = a[r][col];
      if (f == 0) continue;
      for (int c = 0; c < 8; ++c) a[r][c] -= f * a[col][c];
    }
  }
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out.m[c][r] = static_cast<float>(a[r][c + 4]);
  return out;
}

bool Plane::raycast(const Ray& ray, float& enter) const {
  // Puts origin + direction * enter into the plane equation and solves for enter. From z = -10
  // along +z to the plane z = 0, denom is 1 and num is 10, so enter is 10.
  float denom = Vec3::dot(normal, ray.direction);
  float num = -Vec3::dot(normal, ray.origin) - distance;
  if (std::fabs(denom) < 1e-9f) {
    enter = 0;
    return false;
  }
  enter = num / denom;
  // A plane behind the origin returns false but leaves its negative distance in enter.
  return enter > 0;
}

void Bounds::encapsulate(Vec3 p) {
  // Both corners are read before center and size are overwritten. A default box is a point at the
  // origin, so growing one keeps the origin inside.
  Vec3 lo = min(), hi = max();
  lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
  hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  *this = fromMinMax(lo, hi);
}

// Log values without an overload of their own are streamed, so these operators set how vectors,
// colours and rectangles look in log lines.
std::ostream& operator<<(std::ostream& os, Vec2 v) {
  return os << '(' << v.x << ", " << v.y << ')';
}
std::ostream& operator<<(std::ostream& os, Vec3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& os, Color c) {
  return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
std::ostream& operator<<(std::ostream& os, Rect r) {
  return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}

}  // namespace engine
