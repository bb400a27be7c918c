// Scenes: making, copying, finding and destroying objects, and the per-frame passes.
#include "platform/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/TimedCalls.h"

namespace engine {

// Objects are owned as a tree through the roots and each object's children, while the per-frame
// passes walk a flat list of component pointers in creation order. Objects made during a build are
// noted and synchronised when the outermost build ends; components queued for starting must go
// through runStarts before the update passes call them. Destruction is normally queued and carried
// out by processDestroyQueue. The queues hold Refs, so an entry whose target has already gone is
// skipped. A destroyed component leaves a null hole in the flat list, which keeps the other
// indices valid while callbacks run.
Scene::Scene(std::string name) : name_(std::move(name)) {}

Scene::~Scene() {
  tearingDown_ = true;
  // Everything is disabled before anything is destroyed, so the disable step of one root can still
  // reach the others. The index loops allow for callbacks that add roots.
  for (size_t i = 0; i < roots_.size(); ++i) Lifecycle::disableSubtree(*roots_[i]);
  for (size_t i = 0; i < roots_.size(); ++i) Lifecycle::destroySubtree(*roots_[i]);
  roots_.clear();
}

// ---- making objects ------------------------------------------------------------------------------

SceneObject& Scene::createObject(std::string_view name, SceneObject* parent) {
  assert((!parent || &parent->scene() == this) && "createObject: the parent belongs to another scene");
  auto obj = std::make_unique<SceneObject>(*this, std::string(name));
  SceneObject& ref = *obj;
  if (parent) {
    obj->parent_ = parent;
    // A new object is active itself, but under an inactive parent it must start out inactive in
    // the hierarchy.
    obj->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    roots_.push_back(std::move(obj));
  }
  if (isBuilding()) noteCreated(ref);
  return ref;
}

SceneObject& Scene::instantiate(const Template& t, SceneObject* parent) {
  assert(t && "instantiate: the template is empty");
  // The scope closes after build has produced its result, so the subtree wakes before the caller
  // gets it, unless an outer build is still open.
  BuildScope scope(*this);
  return t.build(*this, parent);
}

namespace {
// Components are added before the children are copied, so this must run inside a BuildScope:
// waking earlier would let Awake look for children that do not exist yet.
SceneObject& copySubtree(Scene& scene, const SceneObject& original, SceneObject* parent) {
  SceneObject& copy = scene.createObject(original.name(), parent);
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  copy.transform().copyLocalFrom(original.transform());
  copy.setActive(original.activeSelf());
  for (size_t i = 0; i < original.componentCount(); ++i) {
    std::unique_ptr<Component> c = original.component(i).cloneComponent();
    copy.addComponent(std::move(c));
  }
  for (const auto& child : original.children()) copySubtree(scene, *child, &copy);
  return copy;
}
}  // namespace

SceneObject& Scene::instantiate(const SceneObject& original, SceneObject* parent) {
  BuildScope scope(*this);
  return copySubtree(*this, original, parent);
}

Scene::BuildScope::BuildScope(Scene& scene) : scene_(scene) {
  ++scene_.buildDepth_;
}
Scene::BuildScope::~BuildScope() {
  scene_.endBuild();
}

void Scene::endBuild() {
  assert(buildDepth_ > 0);
  // Nested builds only count down: going from 2 to 1 returns here, and going from 1 to 0 wakes the
  // objects.
  if (--buildDepth_ > 0) return;
  // Wake in creation order: parents before children, earlier objects before later ones.
  for (size_t i = 0; i < builtObjects_.size(); ++i) {
    // The Ref reads as null when the object was destroyed during the build or by an earlier
    // object's wake.
    SceneObject* o = builtObjects_[i].get();
    if (!o) continue;
    o->awaitingBuildEnd_ = false;
    Lifecycle::sync(*o);
  }
  builtObjects_.clear();
}

void Scene::noteCreated(SceneObject& object) {
  // The flag keeps an object from being listed twice in one build.
  if (object.awaitingBuildEnd_) return;
  object.awaitingBuildEnd_ = true;
  builtObjects_.emplace_back(&object);
}

// The stored index lets forgetComponent clear the entry without a search.
void Scene::noteComponent(Component& component) {
  component.sceneIndex_ = components_.size();
  components_.push_back(&component);
}

void Scene::forgetComponent(Component& component) {
  size_t i = component.sceneIndex_;
  // The pointer comparison keeps an outdated index from clearing another component's entry. The
  // slot is emptied rather than erased because erasing would shift later components under a
  // running pass and make their indices wrong.
  if (i < components_.size() && components_[i] == &component) components_[i] = nullptr;
}

void Scene::queueStart(Component& component) {
  if (component.startQueued_) return;
  component.startQueued_ = true;
  startQueue_.emplace_back(&component);
}

void Scene::adoptRoot(std::unique_ptr<SceneObject> object) {
  roots_.push_back(std::move(object));
}

// Hands ownership to the caller and keeps the order of the other roots. An object that is not a
// root gives null and changes nothing.
std::unique_ptr<SceneObject> Scene::releaseRoot(SceneObject& object) {
  for (auto it = roots_.begin(); it != roots_.end(); ++it)
    if (it->get() == &object) {
      std::unique_ptr<SceneObject> out = std::move(*it);
      roots_.erase(it);
      return out;
    }
  return nullptr;
}

void Scene::moveRootTo(SceneObject& object, Scene& other) {
  std::unique_ptr<SceneObject> owned = releaseRoot(object);
  if (!owned) return;
  std::function<void(SceneObject&)> move = [&](SceneObject& o) {
    for (auto& c : o.components_) {
      c->onDetaching();
      // Must come before noteComponent, which overwrites the index this call reads.
      forgetComponent(*c);
      // Set before onAttached, so that the component finds its object in the new scene.
      o.scene_ = &other;
      other.noteComponent(*c);
      c->onAttached();
    }
    // Covers objects without components, which the loop above does not reach.
    o.scene_ = &other;
    for (auto& ch : o.children_) move(*ch);
  };
  move(object);
  other.adoptRoot(std::move(owned));
}

// ---- destroying ------------------------------------------------------------------------------------

void Scene::destroy(SceneObject& object, float delaySeconds) {
  // The object may live in another scene, such as the companion; its own scene must queue it.
  if (&object.scene() != this) return object.scene().destroy(object, delaySeconds);
  if (delaySeconds > 0) {
    // The Ref makes the delayed call do nothing if the object has gone by then. The scene is asked
    // for when the call fires, since the object may have moved in the meantime.
    Ref<SceneObject> target(&object);
    TimedCalls::schedule(nullptr, "Destroy", delaySeconds, [target] {
      if (target) target->scene().destroy(*target);
    });
    return;
  }
  if (object.destroyPending_) return;
  object.destroyPending_ = true;
  destroyQueue_.emplace_back(&object);
}

void Scene::destroy(Component& component) {
  if (&component.scene() != this) return component.scene().destroy(component);
  if (component.destroyPending_) return;
  // From here on the start, update, focus and quit passes skip the component, though it exists
  // until the queue is processed.
  component.destroyPending_ = true;
  componentDestroyQueue_.emplace_back(&component);
}

void Scene::destroyImmediate(SceneObject& object) {
  // Marked first so that a destroy() call from one of the object's own callbacks does not queue it
  // again.
  object.destroyPending_ = true;
  destroyNow(object);
}

void Scene::destroyNow(SceneObject& object) {
  // The callbacks below may destroy this very object, so the Ref is tested after each stage before
  // object is touched again.
  Ref<SceneObject> alive(&object);
  Lifecycle::disableSubtree(object);
  if (!alive) return;
  Lifecycle::destroySubtree(object);
  if (!alive) return;
  std::unique_ptr<SceneObject> owned;
  if (SceneObject* p = object.parent_) {
    auto& siblings = p->children_;
    for (auto it = siblings.begin(); it != siblings.end(); ++it)
      if (it->get() == &object) {
        // Ownership is taken out before the erase, so the object's destructor runs after the
        // sibling list is consistent again.
        owned = std::move(*it);
        siblings.erase(it);
        break;
      }
  } else {
    owned = object.scene().releaseRoot(object);
  }
  // owned goes out of scope here: the subtree's memory and identities are released.
}

void Scene::destroyComponentNow(Component& component) {
  Ref<Component> alive(&component);
  if (component.live_) {
    // Cleared before the callback, so a nested destruction does not call OnDisable a second time.
    component.live_ = false;
    component.OnDisable();
  }
  if (!alive) return;
  // A component that never woke gets no OnDestroy.
  if (component.awoken_) component.OnDestroy();
  if (!alive) return;
  component.onDetaching();
  SceneObject& owner = component.gameObject();
  auto& list = owner.components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == &component) {
      // Must precede the erase, which frees the component.
      forgetComponent(component);
      list.erase(it);
      break;
    }
}

void Scene::processDestroyQueue() {
  // Destruction may queue more destruction; keep going until nothing is left.
  while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
    // The queue is moved to a local because callbacks may append to it while the loop runs; new
    // entries wait for the next round.
    auto components = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& c : components)
      if (c) destroyComponentNow(*c);
    auto objects = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& o : objects)
      if (o) destroyNow(*o);
  }
  // Compact the component list once it is mostly holes, keeping creation order.
  size_t holes = static_cast<size_t>(std::count(components_.begin(), components_.end(), nullptr));
  // Both limits must be passed: 65 holes among 129 entries compact the list (130 > 129), 65 among
  // 130 do not.
  if (holes > 64 && holes * 2 > components_.size()) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    // Indices must match the new positions, or forgetComponent would leave a pointer to a
    // destroyed component in the list.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->sceneIndex_ = i;
  }
}

// ---- look-ups ----------------------------------------------------------------------------------------

namespace {
SceneObject* findByName(SceneObject& o, std::string_view name, bool includeInactive) {
  // Everything below an inactive object is inactive too, so the whole branch can be skipped.
  if (!includeInactive && !o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (const auto& c : o.children())
    if (SceneObject* f = findByName(*c, name, includeInactive)) return f;
  return nullptr;
}

// The object at `rest` below `from`, or below any object named like the path's first part.
SceneObject* findByPath(SceneObject& o, std::string_view first, std::string_view rest, bool includeInactive) {
  if (!includeInactive && !o.activeInHierarchy()) return nullptr;
  // A matching name whose remaining path leads nowhere does not end the search; a deeper object
  // with the same name may still fit.
  if (o.name() == first) {
    SceneObject* t = o.find(rest);
    if (t && (includeInactive || t->activeInHierarchy())) return t;
  }
  for (const auto& c : o.children())
    if (SceneObject* f = findByPath(*c, first, rest, includeInactive)) return f;
  return nullptr;
}
}  // namespace

// A leading slash ties the first part to a root; without it the first part may match at any depth.
// "/Timer/Text" becomes "Timer/Text", split at 5 into the root "Timer" and the rest "Text". Roots
// are tried in order.
SceneObject* Scene::findIn(std::string_view path, bool includeInactive) const {
  bool fromRoot = !path.empty() && path.front() == '/';
  if (fromRoot) path.remove_prefix(1);
  size_t slash = path.find('/');
  for (const auto& r : roots_) {
    SceneObject* f = nullptr;
    if (slash == std::string_view::npos) {
      f = fromRoot ? ((r->name() == path && (includeInactive || r->activeInHierarchy())) ? r.get() : nullptr)
                   : findByName(*r, path, includeInactive);
    } else if (fromRoot) {
      if (r->name() == path.substr(0, slash)) {
        SceneObject* t = r->find(path.substr(slash + 1));
        if (t && (includeInactive || t->activeInHierarchy())) f = t;
      }
    } else {
      f = findByPath(*r, path.substr(0, slash), path.substr(slash + 1), includeInactive);
    }
    if (f) return f;
  }
  // The slash stripped above is put back, so the companion applies the same root rule.
  return companion_ ? companion_->findIn(fromRoot ? std::string("/").append(path) : std::string(path), includeInactive)
                    : nullptr;
}

SceneObject* Scene::find(std::string_view nameOrPath) const {
  return findIn(nameOrPath, false);
}
SceneObject* Scene::findIncludingInactive(std::string_view nameOrPath) const {
  return findIn(nameOrPath, true);
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
  SceneObject* found = nullptr;
  forEachObject([&](SceneObject& o) {
    // The walk cannot be cut short, so the test on found keeps the first match.
    if (!found && o.activeInHierarchy() && o.tag() == tag) found = &o;
  });
  if (!found && companion_) found = companion_->findWithTag(tag);
  return found;
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  forEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
  });
  if (companion_)
    for (SceneObject* o : companion_->findAllWithTag(tag)) out.push_back(o);
  return out;
}

void Scene::sendMessageToAll(std::string_view name, const Value& arg) {
  // Targets are collected before anything is sent, because a handler may change the tree. Each is
  // tested again at its turn, and objects made by a handler do not get this message.
  std::vector<Ref<SceneObject>> targets;
  forEachObject([&](SceneObject& o) {
    if (o.activeInHierarchy()) targets.emplace_back(&o);
  });
  for (auto& t : targets)
    if (t && t->activeInHierarchy()) t->sendMessage(name, arg);
  if (companion_) companion_->sendMessageToAll(name, arg);
}

// Walks the child lists in place, so fn must not add, move or remove objects; gather Refs first if
// it has to.
void Scene::forEachObject(const std::function<void(SceneObject&)>& fn) const {
  std::function<void(SceneObject&)> walk = [&](SceneObject& o) {
    fn(o);
    for (const auto& c : o.children()) walk(*c);
  };
  for (const auto& r : roots_) walk(*r);
}

size_t Scene::objectCount() const {
  size_t n = 0;
  forEachObject([&](SceneObject&) { ++n; });
  return n;
}

// ---- registries -----------------------------------------------------------------------------------

void Scene::registerCamera(Camera* c) {
  cameras_.push_back(c);
}
void Scene::unregisterCamera(Camera* c) {
  // Removes every entry for this camera, and does nothing if it was not registered.
  cameras_.erase(std::remove(cameras_.begin(), cameras_.end(), c), cameras_.end());
}
void Scene::registerCollider(Collider* c) {
  colliders_.push_back(c);
}
void Scene::unregisterCollider(Collider* c) {
  colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

// ---- per-frame passes ------------------------------------------------------------------------------

void Scene::runStarts() {
  // Repeats until the queue stays empty, so components queued by a Start are started in this same
  // call.
  while (!startQueue_.empty()) {
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
      Component* c = ref.get();
      if (!c) continue;
      // Cleared before the test below, so a component that is switched off at its turn can be
      // queued again later.
      c->startQueued_ = false;
      if (c->live_ && !c->started_ && !c->destroyPending_) {
        c->started_ = true;
        c->baseStart();
        // The base step may have switched the component off or queued it for destruction.
        if (c->live_ && !c->destroyPending_) c->Start();
      }
    }
  }
}

void Scene::runUpdates() {
  // The index and the size are read afresh each turn because callbacks may add components and
  // reallocate the list.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (!c || !c->live_ || !c->started_ || c->destroyPending_) continue;
    c->baseFrameStep();
    // The base step may have switched the component off or queued it for destruction.
    if (c->live_ && !c->destroyPending_) c->Update();
  }
}

void Scene::runLateUpdates() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && c->started_ && !c->destroyPending_) c->LateUpdate();
  }
}

void Scene::runFocusChange(bool hasFocus) {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    // Unlike the update passes this does not ask for started_, so a live component still waiting
    // for Start is told as well.
    if (c && c->live_ && !c->destroyPending_) c->OnApplicationFocus(hasFocus);
  }
}

void Scene::runQuit() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->live_ && !c->destroyPending_) c->OnApplicationQuit();
  }
}

}  // namespace engine
