// Box colliders: bounds and ray intersection in the box's own space.
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Scene.h"

namespace engine {

// Keeps box colliders on their scene's list while they are attached, and works out their world
// bounds and ray hits. Both collider types turn their fields into two local corners, lo and hi,
// and pass them to shared helpers. A successful test fills in distance and point, and the collider
// then adds its own pointer; a miss leaves the hit untouched.
SceneObject* RaycastHit::gameObject() const {
  return collider ? &collider->gameObject() : nullptr;
}

void Collider::onAttached() {
  scene().registerCollider(this);
}
// Ray casts walk the scene's list of raw pointers, so a collider has to leave it before it goes
// away.
void Collider::onDetaching() {
  scene().unregisterCollider(this);
}

namespace {
Bounds worldBounds(const Transform& t, Vec3 lo, Vec3 hi) {
  const Mat4& m = t.localToWorld();
  Bounds b{m.transformPoint(lo), {}};
  // The bits of i pick a corner: i = 5 (binary 101) takes hi.x, lo.y, hi.z. All eight are needed,
  // since after a rotation any of them can be the outermost.
  for (int i = 0; i < 8; ++i) {
    Vec3 p{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
    b.encapsulate(m.transformPoint(p));
  }
  return b;
}

// Slab test of a ray against a local box; thin boxes (zero size on an axis) still get hit.
bool intersectLocalBox(const Transform& t, Vec3 lo, Vec3 hi, const Ray& ray, float maxDistance, RaycastHit& hit) {
  Vec3 s = t.lossyScale();
  // A scale of zero on an axis has no inverse to bring the ray into local space.
  if (s.x == 0 || s.y == 0 || s.z == 0) return false;
  Mat4 inv = t.worldToLocal();
  Vec3 o = inv.transformPoint(ray.origin);
  // The direction must not be normalized again. At scale 2, a unit ray starting 5 units from the
  // centre of a unit box has local origin -2.5 and direction 0.5, so it enters at (-0.5 + 2.5) /
  // 0.5 = 4, the world distance.
  Vec3 d = inv.transformVector(ray.direction);  // world distance = local parameter
  // Starting at 0 rejects boxes behind the origin and gives distance 0 when the ray starts inside.
  float tmin = 0, tmax = maxDistance;
  const float ol[3] = {o.x, o.y, o.z}, dl[3] = {d.x, d.y, d.z};
  const float lol[3] = {lo.x, lo.y, lo.z}, hil[3] = {hi.x, hi.y, hi.z};
  for (int a = 0; a < 3; ++a) {
    float mn = lol[a], mx = hil[a];
    if (mx - mn < 1e-6f) {  // a flat box: give it a hair of thickness
      mn -= 1e-4f;
      mx += 1e-4f;
    }
    if (std::fabs(dl[a]) < 1e-12f) {
      if (ol[a] < mn || ol[a] > mx) return false;
      continue;
    }
    float t1 = (mn - ol[a]) / dl[a], t2 = (mx - ol[a]) / dl[a];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  hit.distance = tmin;
  hit.point = ray.at(tmin);
  return true;
}
}  // namespace

Bounds BoxCollider2D::bounds() const {
  Vec3 lo{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, 0};
  Vec3 hi{offset.x + size.x * 0.5f, offset.y + size.y * 0.5f, 0};
  return worldBounds(transform(), lo, hi);
}

bool BoxCollider2D::intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  Vec3 lo{offset.x - size.x * 0.5f, offset.y - size.y * 0.5f, 0};
  Vec3 hi{offset.x + size.x * 0.5f, offset.y + size.y * 0.5f, 0};
  if (!intersectLocalBox(transform(), lo, hi, ray, maxDistance, hit)) return false;
  hit.collider = const_cast<BoxCollider2D*>(this);
  return true;
}

Bounds BoxCollider::bounds() const {
  return worldBounds(transform(), center - size * 0.5f, center + size * 0.5f);
}

bool BoxCollider::intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const {
  if (!intersectLocalBox(transform(), center - size * 0.5f, center + size * 0.5f, ray, maxDistance, hit)) return false;
  hit.collider = const_cast<BoxCollider*>(this);
  return true;
}

}  // namespace engine
