// Component: the base of every piece of behaviour or data attached to a scene object.
//
// The engine calls the moments below itself, in this order:
//   Awake        once, when the object is first active in the scene (for a scene or template,
//                after the whole subtree has been built, so children can be looked up);
//   OnEnable     right after Awake, and whenever the component becomes enabled and active again;
//   Start        once, before the component's first Update (at the start of the next frame);
//   Update       every frame while enabled and active; then the timed calls and routines run;
//   LateUpdate   every frame after all Updates, routines and tweens;
//   OnDisable    when the component is disabled, its object deactivated, or before destruction;
//   OnDestroy    at the end of the frame in which Destroy was called.
// Pointer moments go to the components of the object whose collider is under the pointer.
// A subclass that overrides a moment owns it: the base version runs only if it is called. A base
// class whose frame work must not be lost to an override puts it in baseFrameStep instead, which
// the engine runs right before every Update; the same for creation and first enable with baseAwake
// and baseStart, run right before Awake and Start.
//
// Every component class declares ENGINE_COMPONENT(ClassName) so that the engine can copy it
// and name it in logs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Value.h"

namespace engine {

class SceneObject;
class Scene;
class Transform;
class Routine;

#define ENGINE_COMPONENT(ClassName)                                      \
 public:                                                                 \
  std::unique_ptr<::engine::Component> cloneComponent() const override { \
    return std::make_unique<ClassName>(*this);                           \
  }                                                                      \
  const char* typeName() const override {                                \
    return #ClassName;                                                   \
  }                                                                      \
                                                                         \
 private:

class Component : public Object {
 public:
  Component() = default;
  // A copy takes the settings (fields) of the original but none of its place in a scene.
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override;

  virtual std::unique_ptr<Component> cloneComponent() const = 0;
  virtual const char* typeName() const = 0;

  // ---- the object it sits on ------------------------------------------------------------------
  SceneObject& gameObject() const { return *owner_; }
  bool isAttached() const { return owner_ != nullptr; }
  Transform& transform() const;
  Scene& scene() const;
  const std::string& name() const;
  template <class T>
  T* getComponent() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;

  // ---- enabling -------------------------------------------------------------------------------
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled, and its object active in the scene, and not being destroyed.
  bool isActiveAndEnabled() const;

  // ---- timed calls by name, on game time (they pause while the time scale is 0) ----------------
  // Calls fn after delaySeconds. Scheduling a name that is already pending adds a second call;
  // cancel the name first to replace it. Calls still fire while the object is inactive, but
  // never after the component is destroyed. A delay of 0 runs in the next frame's timed-call pass.
  void invoke(std::string_view name, float delaySeconds, std::function<void()> fn);
  // Calls this component's message receiver of that name (see addReceiver); an unknown name
  // writes an error to the log when it comes due.
  void invoke(std::string_view name, float delaySeconds);
  void cancelInvoke(std::string_view name);
  void cancelInvoke();  // every pending call of this component
  bool isInvoking(std::string_view name) const;

  // ---- routines (C++20 coroutines returning engine::Routine) -----------------------------------
  // Runs the routine at once up to its first wait, then resumes it each frame its wait is over.
  // Routines stop when the component is destroyed or its object is deactivated. Starting a name
  // that is running starts a second instance; stopRoutine stops every instance of the name.
  void startRoutine(std::string_view name, Routine routine);
  void stopRoutine(std::string_view name);
  void stopAllRoutines();
  bool isRoutineRunning(std::string_view name) const;

  // ---- messages by name -----------------------------------------------------------------------
  // Calls the receiver registered under that name, if any; returns whether there was one.
  bool receiveMessage(std::string_view name, const Value& arg = {});
  bool hasReceiver(std::string_view name) const;

 protected:
  // Registers a member function as the receiver of messages (and invokes) of that name. The
  // function may take nothing, or one bool, int, float, const std::string& or const Value&.
  //   addReceiver<&ScreenController::OnSoundVolumeChanged>("OnSoundVolumeChanged");
  template <auto Method>
  void addReceiver(std::string name);

  // ---- moments ---------------------------------------------------------------------------------
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  virtual void OnMouseEnter() {}
  virtual void OnMouseExit() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationQuit() {}

  // Engine hooks (not moments): the component was put on an object, or is about to leave it
  // (destroyed, or its object moves to another scene). Cameras and colliders register here.
  virtual void onAttached() {}
  virtual void onDetaching() {}
  // Engine hook: runs every frame right before Update (when Update runs), whatever a subclass does
  // with Update. For a framework base class's must-run frame work; its override is marked final
  // so that no subclass can drop it.
  virtual void baseFrameStep() {}
  // Engine hooks: run right before Awake and before Start, whatever a subclass does with those
  // moments; for a framework base class's must-run creation and first-enable work (its override
  // is marked final, or chains to its own base's within the framework).
  virtual void baseAwake() {}
  virtual void baseStart() {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Lifecycle;
  friend struct PointerMoments;
  friend class Engine;

  using ReceiverFn = void (*)(Component&, const Value&);
  struct Receiver {
    std::string name;
    ReceiverFn fn;
  };

  SceneObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool live_ = false;  // OnEnable has run and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyPending_ = false;
  size_t sceneIndex_ = 0;  // place in the scene's component list
  std::vector<Receiver> receivers_;
};

// ---- receiver adapters -------------------------------------------------------------------------
namespace detail {
template <class T>
struct MemberTraits;
template <class C, class R>
struct MemberTraits<R (C::*)()> {
  using Class = C;
  template <auto M>
  static void call(Component& c, const Value&) {
    (static_cast<C&>(c).*M)();
  }
};
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A)> {
  using Class = C;
  template <auto M>
  static void call(Component& c, const Value& v) {
    using Arg = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<Arg, bool>) {
      (static_cast<C&>(c).*M)(v.asBool());
    } else if constexpr (std::is_same_v<Arg, int>) {
      (static_cast<C&>(c).*M)(v.asInt());
    } else if constexpr (std::is_same_v<Arg, float>) {
      (static_cast<C&>(c).*M)(v.asFloat());
    } else if constexpr (std::is_same_v<Arg, std::string>) {
      (static_cast<C&>(c).*M)(v.asString());
    } else {
      static_assert(std::is_same_v<Arg, Value>, "a message receiver takes nothing, bool, int, float, string or Value");
      (static_cast<C&>(c).*M)(v);
    }
  }
};
template <class C, class R>
struct MemberTraits<R (C::*)() const> : MemberTraits<R (C::*)()> {};
template <class C, class R, class A>
struct MemberTraits<R (C::*)(A) const> : MemberTraits<R (C::*)(A)> {};
}  // namespace detail

template <auto Method>
void Component::addReceiver(std::string name) {
  using Traits = detail::MemberTraits<decltype(Method)>;
  for (auto& r : receivers_) {
    if (r.name == name) {
      r.fn = &Traits::template call<Method>;
      return;
    }
  }
  receivers_.push_back({std::move(name), &Traits::template call<Method>});
}

}  // namespace engine

#include "platform/core/SceneObject.h"

namespace engine {
template <class T>
T* Component::getComponent() const {
  return owner_ ? owner_->getComponent<T>() : nullptr;
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return owner_ ? owner_->getComponentInChildren<T>(includeInactive) : nullptr;
}
}  // namespace engine
