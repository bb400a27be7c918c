// Local and world transforms, with the world matrix cached until something above changes.
#include "platform/core/Transform.h"

#include <cassert>

#include "platform/core/SceneObject.h"

namespace engine {

// Derives world-space values from the local ones stored here and the hierarchy held by the owning
// SceneObject. The setters store a local value and mark the subtree dirty; localToWorld rebuilds a
// matrix only when it is next asked for. World setters convert into the parent's space and go
// through the local setters. Rotation and lossy scale bypass the cached matrix and walk up the
// parents on each call.
Transform* Transform::parent() const {
  SceneObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

size_t Transform::childCount() const {
  return owner_->childCount();
}
Transform& Transform::child(size_t index) const {
  return owner_->child(index).transform();
}

Transform* Transform::find(std::string_view path) const {
  SceneObject* o = owner_->find(path);
  return o ? &o->transform() : nullptr;
}

namespace {
// Counts markDirty calls over all transforms, recursive ones included, so a difference tells that
// something changed, not how many objects moved.
uint64_t gChanges = 0;
}  // namespace

uint64_t Transform::changeCount() {
  return gChanges;
}

void Transform::markDirty() {
  ++gChanges;
  if (dirty_) return;  // descendants of a dirty transform are dirty already
  dirty_ = true;
  for (const auto& c : owner_->children()) c->transform().markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
  if (p == localPosition_) return;
  localPosition_ = p;
  // Left set, the flag would stop markDirty before it reached the children.
  dirty_ = false;
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  if (q == localRotation_) return;
  localRotation_ = q;
  dirty_ = false;
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  if (s == localScale_) return;
  localScale_ = s;
  dirty_ = false;
  markDirty();
}

const Mat4& Transform::localToWorld() const {
  if (dirty_) {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    Transform* p = parent();
    // The recursion cleans the ancestors first, so a clean transform never sits below a dirty one,
    // which markDirty's early return relies on.
    world_ = p ? p->localToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

void Transform::setPosition(Vec3 worldPosition) {
  Transform* p = parent();
  setLocalPosition(p ? p->worldToLocal().transformPoint(worldPosition) : worldPosition);
}

Quat Transform::rotation() const {
  Transform* p = parent();
  return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::setRotation(Quat worldRotation) {
  Transform* p = parent();
  // Undoes rotation(), which puts the parent on the left; quaternion products do not commute, so
  // the inverse must stay on the left too.
  setLocalRotation(p ? p->rotation().inverse() * worldRotation : worldRotation);
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  // Multiplied axis by axis, 2 above 3 giving 6; rotations in between are ignored.
  return p ? Vec3::scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::copyLocalFrom(const Transform& other) {
  localPosition_ = other.localPosition_;
  localRotation_ = other.localRotation_;
  localScale_ = other.localScale_;
  dirty_ = false;
  markDirty();
}

}  // namespace engine
