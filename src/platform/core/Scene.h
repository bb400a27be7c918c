// Scene: the objects of one screen of the game, with look-ups, templates and destruction.
//
// Look-ups by name, path and tag see only objects that are active in the scene (and, on the
// active scene, the objects kept across scene loads), the way a player's view of the scene
// works: an object switched off is not found until it is switched on again.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace engine {

class Camera;
class Collider;

// A template builds a fresh subtree (a factory); Scene::instantiate runs it and wakes the result.
class Template {
 public:
  using Builder = std::function<SceneObject&(Scene&, SceneObject* parent)>;
  Template() = default;
  Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  explicit operator bool() const { return static_cast<bool>(build_); }
  SceneObject& build(Scene& scene, SceneObject* parent) const { return build_(scene, parent); }

 private:
  std::string name_;
  Builder build_;
};

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();  // destroys every object at once (OnDisable and OnDestroy run)
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }

  // ---- making objects ---------------------------------------------------------------------------
  // A new active object (a root, or the last child of parent).
  SceneObject& createObject(std::string_view name, SceneObject* parent = nullptr);
  // Builds a template; the subtree wakes (Awake, OnEnable) only once it is complete.
  SceneObject& instantiate(const Template& t, SceneObject* parent = nullptr);
  // Copies an existing subtree with all its components' settings. References the copied
  // components hold are copied as they are; components find their children again in Awake.
  SceneObject& instantiate(const SceneObject& original, SceneObject* parent = nullptr);

  // While a BuildScope lives, new objects and components do not wake; when the outermost scope
  // ends, everything built in it wakes in creation order. Scene builders and templates use it so
  // that Awake can look up children that are added after the component.
  class BuildScope {
   public:
    explicit BuildScope(Scene& scene);
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;

   private:
    Scene& scene_;
  };

  // ---- destroying -------------------------------------------------------------------------------
  // Destroys the object (and its subtree) at the end of the frame, or after delaySeconds of game
  // time. Until then it stays in the hierarchy and Refs to it stay valid.
  void destroy(SceneObject& object, float delaySeconds = 0);
  void destroy(Component& component);
  // Destroys at once; only for code that owns the object outright (tests, scene teardown).
  void destroyImmediate(SceneObject& object);

  // ---- look-ups ----------------------------------------------------------------------------------
  // A root's name, or a path from a root ("Timer/Text"); active objects only.
  SceneObject* find(std::string_view nameOrPath) const;
  SceneObject* findIncludingInactive(std::string_view nameOrPath) const;
  SceneObject* findWithTag(std::string_view tag) const;
  std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

  // Sends a message by name to every active object of the scene (and the kept objects).
  void sendMessageToAll(std::string_view name, const Value& arg = {});

  const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }
  // Every object of the scene, depth first from each root (including inactive ones).
  void forEachObject(const std::function<void(SceneObject&)>& fn) const;
  size_t objectCount() const;

  // Cameras and colliders register themselves so that drawing and ray casts need no search.
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<Collider*>& colliders() const { return colliders_; }
  void registerCamera(Camera* c);
  void unregisterCamera(Camera* c);
  void registerCollider(Collider* c);
  void unregisterCollider(Collider* c);

  // ---- driven by the engine's frame loop -----------------------------------------------------------
  void runStarts();
  void runUpdates();
  void runLateUpdates();
  void runFocusChange(bool hasFocus);
  void runQuit();
  void processDestroyQueue();
  // Whether the end of this frame or the next one has work queued: components to start, objects
  // or components to destroy.
  bool hasQueuedWork() const {
    return !startQueue_.empty() || !destroyQueue_.empty() || !componentDestroyQueue_.empty();
  }
  // The scene whose objects look-ups also see (the keep of objects that outlive scene loads).
  void setCompanion(Scene* companion) { companion_ = companion; }
  Scene* companion() const { return companion_; }
  bool isBuilding() const { return buildDepth_ > 0; }
  // The two halves of a BuildScope, for a build that spans frames (a background load).
  void beginBuild() { ++buildDepth_; }
  void endBuild();

 private:
  friend class SceneObject;
  friend class Lifecycle;

  void adoptRoot(std::unique_ptr<SceneObject> object);
  std::unique_ptr<SceneObject> releaseRoot(SceneObject& object);
  void noteCreated(SceneObject& object);
  void noteComponent(Component& component);
  void forgetComponent(Component& component);
  void destroyNow(SceneObject& object);
  void destroyComponentNow(Component& component);
  // Moves a root object and its subtree, with their components, into another scene.
  void moveRootTo(SceneObject& object, Scene& other);
  void queueStart(Component& component);
  SceneObject* findIn(std::string_view path, bool includeInactive) const;
  template <class F>
  void forEachComponent(F&& fn) const;

  std::string name_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<Component*> components_;  // every component, creation order; null once destroyed
  std::vector<Ref<Component>> startQueue_;
  std::vector<Ref<SceneObject>> builtObjects_;
  std::vector<Ref<SceneObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  std::vector<Camera*> cameras_;
  std::vector<Collider*> colliders_;
  Scene* companion_ = nullptr;
  int buildDepth_ = 0;
  bool tearingDown_ = false;
};

// ---- template members -------------------------------------------------------------------------

template <class F>
void Scene::forEachComponent(F&& fn) const {
  for (size_t i = 0; i < components_.size(); ++i)
    if (Component* c = components_[i]) fn(*c);
}

template <class T>
T* Scene::findObjectOfType(bool includeInactive) const {
  for (Component* c : components_) {
    if (!c) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) return t;
  }
  return companion_ ? companion_->findObjectOfType<T>(includeInactive) : nullptr;
}

template <class T>
std::vector<T*> Scene::findObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (Component* c : components_) {
    if (!c) continue;
    if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
    if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
  }
  if (companion_)
    for (T* t : companion_->findObjectsOfType<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace engine
