// Position, rotation and scale of a scene object, local to its parent and in world space.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  SceneObject& gameObject() const { return *owner_; }
  Transform* parent() const;
  size_t childCount() const;
  Transform& child(size_t index) const;
  // The descendant at a relative path of child names ("Timer/Text"), active or not; null if none.
  Transform* find(std::string_view path) const;

  // ---- local values, relative to the parent -------------------------------------------------
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  Quat localRotation() const { return localRotation_; }
  void setLocalRotation(Quat q);
  Vec3 localEulerAngles() const { return localRotation_.toEuler(); }
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(Quat::euler(degrees)); }
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  // ---- world values ---------------------------------------------------------------------------
  Vec3 position() const { return localToWorld().translation(); }
  void setPosition(Vec3 worldPosition);
  Quat rotation() const;
  void setRotation(Quat worldRotation);
  Vec3 eulerAngles() const { return rotation().toEuler(); }
  void setEulerAngles(Vec3 degrees) { setRotation(Quat::euler(degrees)); }
  // The world scale, ignoring any shear from rotated, non-uniformly scaled parents.
  Vec3 lossyScale() const;

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return localToWorld().inverse(); }
  Vec3 transformPoint(Vec3 local) const { return localToWorld().transformPoint(local); }
  Vec3 inverseTransformPoint(Vec3 world) const { return worldToLocal().transformPoint(world); }
  Vec3 transformDirection(Vec3 local) const { return rotation().rotate(local); }
  Vec3 forward() const { return transformDirection({0, 0, 1}); }
  Vec3 right() const { return transformDirection({1, 0, 0}); }
  Vec3 up() const { return transformDirection({0, 1, 0}); }

  // Copies local position, rotation and scale from another transform.
  void copyLocalFrom(const Transform& other);

  // How many times a transform anywhere has changed (a value set that differs, a new parent):
  // while it stays the same, every world matrix is as it was. Setting the value a transform
  // already has changes nothing.
  static uint64_t changeCount();

 private:
  friend class SceneObject;
  void markDirty();

  SceneObject* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  mutable Mat4 world_;
  mutable bool dirty_ = true;
};

}  // namespace engine
