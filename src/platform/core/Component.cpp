// Component basics: the object it sits on, enabling, and its timed calls, routines and messages.
#include "platform/core/Component.h"

#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/TimedCalls.h"

namespace engine {

// The owner, the lifecycle flags and the scene index keep their defaults, so the copy starts
// unattached and not yet awoken. Receivers can be shared because they are plain functions that are
// handed the component on each call.
Component::Component(const Component& other) : Object(other), enabled_(other.enabled_), receivers_(other.receivers_) {}

// Timed calls and routines are filed under this pointer, so they must go before it dangles.
Component::~Component() {
  TimedCalls::cancelAll(this);
  Routines::stopAll(this);
}

// Like scene and name, needs an attached component: owner_ is not checked.
Transform& Component::transform() const {
  return owner_->transform();
}
Scene& Component::scene() const {
  return owner_->scene();
}
const std::string& Component::name() const {
  return owner_->name();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Without an owner only the flag is stored. Setting the same value again returns above and never
  // reaches Lifecycle.
  if (owner_) Lifecycle::sync(*owner_);
}

bool Component::isActiveAndEnabled() const {
  return owner_ && enabled_ && owner_->activeInHierarchy() && !destroyPending_;
}

void Component::invoke(std::string_view name, float delaySeconds, std::function<void()> fn) {
  TimedCalls::schedule(this, name, delaySeconds, std::move(fn));
}

void Component::invoke(std::string_view name, float delaySeconds) {
  // An owned copy, since the text behind the view may be gone when the call comes due. The
  // receiver is looked up at that time, so one registered after this call is still found.
  std::string key(name);
  TimedCalls::schedule(this, name, delaySeconds, [this, key] {
    if (!receiveMessage(key)) Log::write("Trying to invoke method: ", typeName(), ".", key, " couldn't be called.");
  });
}

void Component::cancelInvoke(std::string_view name) {
  TimedCalls::cancel(this, name);
}
void Component::cancelInvoke() {
  TimedCalls::cancelAll(this);
}
bool Component::isInvoking(std::string_view name) const {
  return TimedCalls::isPending(this, name);
}

void Component::startRoutine(std::string_view name, Routine routine) {
  if (!owner_ || !owner_->activeInHierarchy()) {
    // Matches what players expect of a switched-off object: it does nothing until switched on.
    Log::write("Routine '", name, "' couldn't be started because the object ", owner_ ? owner_->name() : "?",
               " is inactive");
    return;
  }
  Routines::start(this, name, std::move(routine));
}

void Component::stopRoutine(std::string_view name) {
  Routines::stop(this, name);
}
void Component::stopAllRoutines() {
  Routines::stopAll(this);
}
bool Component::isRoutineRunning(std::string_view name) const {
  return Routines::isRunning(this, name);
}

// True means a receiver of that name ran, whatever it did with the argument. Stopping at the first
// match is enough, as addReceiver replaces an entry of the same name.
bool Component::receiveMessage(std::string_view name, const Value& arg) {
  for (const Receiver& r : receivers_)
    if (r.name == name) {
      r.fn(*this, arg);
      return true;
    }
  return false;
}

bool Component::hasReceiver(std::string_view name) const {
  for (const Receiver& r : receivers_)
    if (r.name == name) return true;
  return false;
}

}  // namespace engine
