// Scene objects: activation, hierarchy, components and messages.
#include "platform/core/SceneObject.h"

#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"

namespace engine {

// Carries out changes to a tree of scene objects: activation, reparenting, name lookups, component
// attachment and message delivery. Ownership travels as a unique_ptr between a parent's children_
// and the scene's list of roots, while parent_ is a plain back pointer that must be kept in step
// with it. A change of activation or parent is stored first and then handed to
// Lifecycle::refreshHierarchy; a new component ends in Lifecycle::sync.
SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

SceneObject::~SceneObject() {
  // Children first, so that every component of the subtree leaves the scene's lists before its
  // object's memory goes away.
  children_.clear();
  for (auto& c : components_) scene_->forgetComponent(*c);
  components_.clear();
}

void SceneObject::setLayer(int layer) {
  assert(layer >= 0 && layer < 32 && "render layers are 0..31");
  layer_ = layer;
}

void SceneObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  Lifecycle::refreshHierarchy(*this);
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
  for (const SceneObject* p = parent_; p; p = p->parent_)
    if (p == &ancestor) return true;
  return false;
}

void SceneObject::setParent(SceneObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  // A parent from inside this subtree would make the branch own itself in a cycle, cut off from
  // the scene. Without asserts the call only logs and returns.
  if (newParent == this || (newParent && newParent->isDescendantOf(*this))) {
    Log::warning("SceneObject::setParent refused: ", name_, " cannot become a child of its own descendant ",
                 newParent->name());
    assert(false && "setParent: the new parent is inside this object's subtree");
    return;
  }
  // Only the parent link changes below, never scene_, so a move across scenes would leave the
  // subtree pointing at the scene it left.
  if (newParent && &newParent->scene() != scene_) {
    Log::warning("SceneObject::setParent refused: ", name_, " and ", newParent->name(), " are in different scenes");
    assert(false && "setParent: both objects must be in the same scene; use dontDestroyOnLoad on roots");
    return;
  }
  // Read while the old parent chain is still linked; after the move these getters would answer for
  // the new parent.
  Vec3 worldPos = transform_.position();
  Quat worldRot = transform_.rotation();
  Vec3 worldScale = transform_.lossyScale();

  // Owns the object while it is in neither list. The pointer is moved out before erase, which
  // would otherwise destroy this object.
  std::unique_ptr<SceneObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == this) {
        self = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else {
    self = scene_->releaseRoot(*this);
  }
  assert(self && "object not found under its parent");
  parent_ = newParent;
  if (newParent)
    newParent->children_.push_back(std::move(self));
  else
    scene_->adoptRoot(std::move(self));

  // Gets past the early return in markDirty. The new parent alone changes the world matrix, so
  // this is needed even when local values are kept.
  transform_.dirty_ = false;
  transform_.markDirty();
  if (worldPositionStays) {
    transform_.setPosition(worldPos);
    transform_.setRotation(worldRot);
    // A world scale of 6 under a parent scale of 2 becomes a local 3; on an axis where the
    // parent's scale is 0 the world value is used as it is.
    Vec3 ps = newParent ? newParent->transform().lossyScale() : Vec3::one();
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    transform_.setLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
  }
  Lifecycle::refreshHierarchy(*this);
}

SceneObject* SceneObject::find(std::string_view path) const {
  const SceneObject* cur = this;
  // Each pass consumes one name: "Timer/Text" looks for "Timer" and leaves "Text". The first child
  // with the name wins, with no return to a later sibling of the same name. An empty path yields
  // null, not this object.
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const auto& c : cur->children_)
      if (c->name_ == part) {
        next = c.get();
        break;
      }
    cur = next;
  }
  return const_cast<SceneObject*>(cur == this ? nullptr : cur);
}

SceneObject* SceneObject::findInDescendants(std::string_view name) {
  if (name_ == name) return this;
  for (const auto& c : children_)
    if (SceneObject* f = c->findInDescendants(name)) return f;
  return nullptr;
}

Component& SceneObject::addComponent(std::unique_ptr<Component> component) {
  assert(component && !component->owner_ && "addComponent needs a fresh component");
  Component& c = *component;
  c.owner_ = this;
  components_.push_back(std::move(component));
  scene_->noteComponent(c);
  c.onAttached();
  Lifecycle::sync(*this);
  return c;
}

void SceneObject::sendMessage(std::string_view name, const Value& arg) {
  // Receivers may add components; walk by index and stop at the count seen at the start.
  const size_t n = components_.size();
  // The size is read again each turn, so a list that shrank during delivery is not indexed past
  // its end.
  for (size_t i = 0; i < n && i < components_.size(); ++i) components_[i]->receiveMessage(name, arg);
}

void SceneObject::broadcastMessage(std::string_view name, const Value& arg) {
  if (!activeInHierarchy_) return;
  // A receiver may destroy this object; the Ref then tests false and children_ is not read.
  Ref<SceneObject> self(this);
  sendMessage(name, arg);
  if (!self) return;
  const size_t n = children_.size();
  for (size_t i = 0; i < n && i < children_.size(); ++i) children_[i]->broadcastMessage(name, arg);
}

void SceneObject::dontDestroyOnLoad() {
  if (parent_) {
    Log::warning("dontDestroyOnLoad only works on root objects: ", name_);
    return;
  }
  Scene& keep = SceneLoader::keep();
  if (scene_ == &keep) return;
  scene_->moveRootTo(*this, keep);
}

}  // namespace engine
