// Small value types of the engine's maths: vectors, rotations, matrices, rectangles, rays and planes.
//
// World space is left-handed with y up and cameras looking along +z, so a camera at z = -10 sees
// objects at z = 0, and a smaller z is nearer to the camera. Screen pixels have their origin at the
// bottom-left corner with y up; rectangles are (x, y, width, height) from that corner.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;
constexpr float kRadToDeg = 180.0f / kPi;

// ============================================================================================
// Vectors
// ============================================================================================

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr bool operator==(const Vec2&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  constexpr bool operator==(const Vec3&) const = default;

  constexpr Vec2 xy() const { return {x, y}; }
  float length() const { return std::sqrt(x * x + y * y + z * z); }
  Vec3 normalized() const {
    float l = length();
    return l > 0 ? *this / l : Vec3{};
  }
  static constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  static constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static float distance(Vec3 a, Vec3 b) { return (a - b).length(); }
  static constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
  static constexpr Vec3 one() { return {1, 1, 1}; }
};

constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

// ============================================================================================
// Rotations: unit quaternions; Euler angles in degrees, applied z, then x, then y
// ============================================================================================

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  static constexpr Quat identity() { return {}; }
  static Quat angleAxis(float degrees, Vec3 axis);
  static Quat euler(Vec3 degrees);
  Vec3 toEuler() const;  // degrees, each in [0, 360)
  Quat operator*(Quat o) const;
  Vec3 rotate(Vec3 v) const;
  Quat inverse() const { return {-x, -y, -z, w}; }
  bool operator==(const Quat&) const = default;
  static Quat slerp(Quat a, Quat b, float t);
};

// ============================================================================================
// Affine transforms: a 4x4 matrix in column-major order (m[column][row])
// ============================================================================================

struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 trs(Vec3 translation, Quat rotation, Vec3 scale);
  Mat4 operator*(const Mat4& o) const;
  Vec3 transformPoint(Vec3 p) const;
  Vec3 transformVector(Vec3 v) const;  // ignores translation
  Mat4 inverse() const;                // general inverse; identity when singular
  Vec3 translation() const { return {m[3][0], m[3][1], m[3][2]}; }
};

// ============================================================================================
// Colours (RGBA, 0..1)
// ============================================================================================

struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color&) const = default;
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  static constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  // The engine's standard yellow, as game settings use it for glows.
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
};

// ============================================================================================
// Rectangles, rays, planes and boxes
// ============================================================================================

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
  Vec3 at(float distance) const { return origin + direction * distance; }
};

struct Plane {
  Vec3 normal{0, 0, 1};
  float distance = 0;  // signed distance of the origin along the normal: dot(normal, p) + distance = 0

  static Plane through(Vec3 normal, Vec3 point) {
    Vec3 n = normal.normalized();
    return {n, -Vec3::dot(n, point)};
  }
  // Distance along the ray to the plane, or false when the ray is parallel or points away.
  bool raycast(const Ray& ray, float& enter) const;
};

// An axis-aligned box in world space.
struct Bounds {
  Vec3 center;
  Vec3 size;

  Vec3 min() const { return center - size * 0.5f; }
  Vec3 max() const { return center + size * 0.5f; }
  Vec3 extents() const { return size * 0.5f; }
  static Bounds fromMinMax(Vec3 lo, Vec3 hi) { return {(lo + hi) * 0.5f, hi - lo}; }
  void encapsulate(Vec3 p);
};

// ============================================================================================
// Helpers
// ============================================================================================

inline float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}
// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4), so positions that land
// exactly between two integers round the same way on every platform.
inline int roundToInt(double v) {
  return static_cast<int>(std::nearbyint(v));
}

std::ostream& operator<<(std::ostream& os, Vec2 v);
std::ostream& operator<<(std::ostream& os, Vec3 v);
std::ostream& operator<<(std::ostream& os, Color c);
std::ostream& operator<<(std::ostream& os, Rect r);

}  // namespace engine
