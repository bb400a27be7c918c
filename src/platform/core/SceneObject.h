// SceneObject: a named object in a scene's hierarchy, with a transform and components.
//
// Objects are owned by their parent (root objects by their scene); components by their object.
// Hold them across frames with Ref<T>, never with raw pointers.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace engine {

class Component;
class Scene;

class SceneObject : public Object {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  // ---- identity ---------------------------------------------------------------------------------
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  // Render layer 0..31; cameras draw (and pointer rays hit) only the layers of their mask.
  int layer() const { return layer_; }
  void setLayer(int layer);
  Scene& scene() const { return *scene_; }

  // ---- activation -------------------------------------------------------------------------------
  bool activeSelf() const { return activeSelf_; }
  // Active itself and every parent active: only then do its components run.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  // ---- hierarchy ----------------------------------------------------------------------------------
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  SceneObject* parent() const { return parent_; }
  // Moves the object under a new parent (null: a root of its scene). With worldPositionStays the
  // object keeps its world position, rotation and scale; otherwise it keeps its local values.
  void setParent(SceneObject* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  SceneObject& child(size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  // The descendant at a relative path of names ("Timer/Text"), active or not; null if none.
  SceneObject* find(std::string_view path) const;
  // The first descendant (or this object itself) with this exact name, depth first.
  SceneObject* findInDescendants(std::string_view name);
  bool isDescendantOf(const SceneObject& ancestor) const;

  // ---- components ---------------------------------------------------------------------------------
  template <class T, class... Args>
  T& addComponent(Args&&... args);
  Component& addComponent(std::unique_ptr<Component> component);
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  // This object and its descendants, depth first; inactive ones only when asked.
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  size_t componentCount() const { return components_.size(); }
  Component& component(size_t index) const { return *components_[index]; }

  // ---- messages by name --------------------------------------------------------------------------
  // To every component of this object; components without that receiver ignore it.
  void sendMessage(std::string_view name, const Value& arg = {});
  // To this object and every active descendant.
  void broadcastMessage(std::string_view name, const Value& arg = {});

  // Keeps this root object alive across scene loads (it moves to the scenes' shared keep).
  void dontDestroyOnLoad();
  bool isDestroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Transform;

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool awaitingBuildEnd_ = false;
  SceneObject* parent_ = nullptr;
  Transform transform_{*this};
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

// ---- template members ---------------------------------------------------------------------------

template <class T, class... Args>
T& SceneObject::addComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "addComponent needs a Component");
  return static_cast<T&>(addComponent(std::make_unique<T>(std::forward<Args>(args)...)));
}

template <class T>
T* SceneObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* SceneObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* t = getComponent<T>()) return t;
  for (const auto& ch : children_)
    if (T* t = ch->getComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getComponents<T>()) out.push_back(t);
  for (const auto& ch : children_)
    for (T* t : ch->getComponentsInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace engine

#include "platform/core/Component.h"
