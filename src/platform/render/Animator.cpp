// The animator's state machine.
#include "platform/render/Animator.h"

namespace engine {

// Moves between named states as triggers and flags change. Setting either one checks the
// transitions at once if the animator is attached, and Update checks them again every frame.
// Entering a state runs its callback on the object.
void Animator::addState(const std::string& name, Enter onEnter) {
  states_[name] = std::move(onEnter);
}

void Animator::addTransition(const std::string& from, const std::string& to, const std::string& trigger,
                             std::map<std::string, bool> flags) {
  transitions_.push_back({from, to, trigger, std::move(flags)});
}

void Animator::setTrigger(const std::string& name) {
  triggers_[name] = true;
  if (isAttached()) evaluate();
}

void Animator::resetTrigger(const std::string& name) {
  triggers_[name] = false;
}

void Animator::setBool(const std::string& name, bool value) {
  bools_[name] = value;
  if (isAttached()) evaluate();
}

bool Animator::getBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

// The state changes before its callback runs, so a trigger set inside the callback is judged from
// the new state. A name that was never added still becomes current, without a callback.
void Animator::play(const std::string& state) {
  current_ = state;
  auto it = states_.find(state);
  if (it != states_.end() && it->second) it->second(gameObject());
}

void Animator::Start() {
  if (current_.empty() && !defaultState.empty()) play(defaultState);
}

void Animator::Update() {
  evaluate();
}

void Animator::evaluate() {
  // The order of adding is the priority: the first transition that fits wins, and one call takes
  // at most one step.
  for (const Transition& t : transitions_) {
    if (!t.from.empty() && t.from != "*" && t.from != current_) continue;
    if (t.to == current_) continue;
    // A transition needs its trigger (if it names one) and all of its flags (if any).
    if (t.trigger.empty() && t.flags.empty()) continue;
    bool flagsHold = true;
    for (const auto& [flag, want] : t.flags)
      if (getBool(flag) != want) flagsHold = false;
    if (!flagsHold) continue;
    if (!t.trigger.empty()) {
      auto it = triggers_.find(t.trigger);
      if (it == triggers_.end() || !it->second) continue;
      // Cleared before play(), whose callback may set triggers and so re-enter this method.
      it->second = false;  // used up
    }
    play(t.to);
    return;
  }
}

}  // namespace engine
