// Camera maths: viewports, projections and screen/world conversions.
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"

namespace engine {

void Camera::onAttached() {
  scene().registerCamera(this);
}
void Camera::onDetaching() {
  scene().unregisterCamera(this);
}

Rect Camera::pixelRect() const {
  float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
  float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  return {x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h};
}

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.height > 0 ? r.width / r.height : 1.0f;
}

namespace {
// Half the size of the view at a distance in front of the camera.
Vec2 halfExtents(const Camera& c, float distance) {
  float halfH = c.orthographic ? c.orthographicSize : distance * std::tan(c.fieldOfView * 0.5f * kDegToRad);
  return {halfH * c.aspect(), halfH};
}
}  // namespace

Vec3 Camera::viewportToWorldPoint(Vec3 v) const {
  const Transform& t = transform();
  Vec2 half = halfExtents(*this, v.z);
  return t.position() + t.right() * ((v.x * 2 - 1) * half.x) + t.up() * ((v.y * 2 - 1) * half.y) + t.forward() * v.z;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
  const Transform& t = transform();
  Vec3 d = world - t.position();
  float z = Vec3::dot(d, t.forward());
  Vec2 half = halfExtents(*this, z);
  float x = half.x != 0 ? Vec3::dot(d, t.right()) / half.x : 0;
  float y = half.y != 0 ? Vec3::dot(d, t.up()) / half.y : 0;
  return {(x + 1) * 0.5f, (y + 1) * 0.5f, z};
}

Vec3 Camera::screenToWorldPoint(Vec3 s) const {
  Rect r = pixelRect();
  float vx = r.width > 0 ? (s.x - r.x) / r.width : 0;
  float vy = r.height > 0 ? (s.y - r.y) / r.height : 0;
  return viewportToWorldPoint({vx, vy, s.z});
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  Vec3 v = worldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Ray Camera::screenPointToRay(Vec2 s) const {
  Vec3 nearPoint = screenToWorldPoint({s.x, s.y, nearClipPlane});
  if (orthographic) return {nearPoint, transform().forward()};
  return {nearPoint, (nearPoint - transform().position()).normalized()};
}

Mat4 Camera::viewProjection() const {
  // Maps a world point to clip x, y in -1..1 and z to 0..1 between the clip planes.
  Mat4 view = transform().worldToLocal();
  // Camera scale must not shrink the view; undo it in the view matrix.
  Vec3 s = transform().lossyScale();
  Mat4 unscale = Mat4::trs({}, Quat::identity(), s);
  view = unscale * view;
  Mat4 proj;
  float n = nearClipPlane, f = farClipPlane;
  if (orthographic) {
    Vec2 half = halfExtents(*this, 1);
    proj.m[0][0] = 1 / half.x;
    proj.m[1][1] = 1 / half.y;
    proj.m[2][2] = 1 / (f - n);
    proj.m[3][2] = -n / (f - n);
  } else {
    float ty = std::tan(fieldOfView * 0.5f * kDegToRad);
    proj.m[0][0] = 1 / (ty * aspect());
    proj.m[1][1] = 1 / ty;
    proj.m[2][2] = f / (f - n);
    proj.m[3][2] = -n * f / (f - n);
    proj.m[2][3] = 1;
    proj.m[3][3] = 0;
  }
  return proj * view;
}

namespace {
void collect(const Scene& s, std::vector<Camera*>& out) {
  for (Camera* c : s.cameras())
    if (c->isActiveAndEnabled()) out.push_back(c);
}
}  // namespace

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  allCameras(out);
  return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
  out.clear();
  collect(SceneLoader::activeScene(), out);
  collect(SceneLoader::keep(), out);
  // Insertion sort: stable like the order of registration, and free of the buffer a stable
  // sort would allocate (there are only a few cameras).
  for (size_t i = 1; i < out.size(); ++i)
    for (size_t j = i; j > 0 && out[j]->depth < out[j - 1]->depth; --j) std::swap(out[j], out[j - 1]);
}

Camera* Camera::main() {
  for (Camera* c : allCameras())
    if (c->gameObject().tag() == "MainCamera") return c;
  return nullptr;
}

}  // namespace engine
