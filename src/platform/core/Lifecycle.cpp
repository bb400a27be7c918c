// When a component's moments run: waking, enabling, disabling and destruction.
#include "platform/core/Lifecycle.h"

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

void Lifecycle::refreshHierarchy(SceneObject& object) {
  bool parentActive = object.parent_ ? object.parent_->activeInHierarchy_ : true;
  object.activeInHierarchy_ = object.activeSelf_ && parentActive;
  Ref<SceneObject> self(&object);
  sync(object);
  if (!self) return;
  // Children may be added or moved by the moments that run; walk by index.
  for (size_t i = 0; i < object.children_.size(); ++i) refreshHierarchy(*object.children_[i]);
}

void Lifecycle::sync(SceneObject& object) {
  Scene& scene = object.scene();
  if (scene.isBuilding()) {
    scene.noteCreated(object);  // woken when the build ends
    return;
  }
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->destroyPending_) continue;
    Ref<Component> alive(c);
    if (object.activeInHierarchy_ && !c->awoken_) {
      c->awoken_ = true;
      c->baseAwake();
      if (!alive) continue;
      c->Awake();
      if (!alive) continue;
    }
    bool shouldLive = object.activeInHierarchy_ && c->enabled_ && c->awoken_ && !c->destroyPending_;
    if (shouldLive && !c->live_) {
      c->live_ = true;
      c->OnEnable();
      if (alive && !c->started_) scene.queueStart(*c);
    } else if (!shouldLive && c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    // Routines belong to an active object; switching it off ends them (timed calls go on).
    if (alive && !object.activeInHierarchy_) Routines::stopAll(c);
  }
}

void Lifecycle::disableSubtree(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    c->destroyPending_ = true;
    if (c->live_) {
      c->live_ = false;
      c->OnDisable();
    }
    Routines::stopAll(c);
  }
  for (size_t i = 0; i < object.children_.size(); ++i) disableSubtree(*object.children_[i]);
}

void Lifecycle::destroySubtree(SceneObject& object) {
  for (size_t i = 0; i < object.components_.size(); ++i) {
    Component* c = object.components_[i].get();
    if (c->awoken_) c->OnDestroy();
    c->onDetaching();
  }
  for (size_t i = 0; i < object.children_.size(); ++i) destroySubtree(*object.children_[i]);
}

}  // namespace engine
