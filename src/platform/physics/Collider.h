// Colliders: boxes that pointer rays and ray casts hit, and that screens use as measuring boxes.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  float distance = 0;
  SceneObject* gameObject() const;
};

class Collider : public Component {
 public:
  // The world-space box around the collider, whether or not it is enabled.
  virtual Bounds bounds() const = 0;
  // Where the ray first meets the collider within maxDistance (ignores enabled and active).
  virtual bool intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const = 0;

 protected:
  void onAttached() override;
  void onDetaching() override;
};

// A rectangle in the object's local x-y plane (zero thickness).
class BoxCollider2D : public Collider {
  ENGINE_COMPONENT(BoxCollider2D)

 public:
  Vec2 offset;
  Vec2 size{1, 1};

  Bounds bounds() const override;
  bool intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

// A box in the object's local space.
class BoxCollider : public Collider {
  ENGINE_COMPONENT(BoxCollider)

 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

  Bounds bounds() const override;
  bool intersect(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
};

}  // namespace engine
