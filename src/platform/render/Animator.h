// Animator: a small state machine driven by named triggers and flags, whose states play tweens.
//
//   animator.addState("On", [](SceneObject& o) { Tweens::scale(o, {1, 1, 1}, 0.3f); });
//   animator.addTransition("Off", "On", /*trigger*/ "On");
//   animator.setTrigger("On");
//
// A transition fires when its trigger is set (the trigger is then used up) and all of its flags
// have the wanted values; one without a trigger fires on its flags alone. A trigger that no
// transition takes stays set until one does or it is reset. Triggers and flags are separate, so
// a dialog can have both a trigger and a flag named "On". States enter at once; their tweens do
// the animating.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace engine {

class Animator : public Component {
  ENGINE_COMPONENT(Animator)

 public:
  using Enter = std::function<void(SceneObject&)>;

  void addState(const std::string& name, Enter onEnter);
  // from "" (or "*") means from any state.
  void addTransition(const std::string& from, const std::string& to, const std::string& trigger,
                     std::map<std::string, bool> flags = {});
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  void play(const std::string& state);  // enters a state directly
  const std::string& currentState() const { return current_; }
  std::string defaultState;

 protected:
  void Start() override;
  void Update() override;

 private:
  struct Transition {
    std::string from, to, trigger;
    std::map<std::string, bool> flags;
  };
  void evaluate();

  std::map<std::string, Enter> states_;
  std::vector<Transition> transitions_;
  std::map<std::string, bool> triggers_;
  std::map<std::string, bool> bools_;
  std::string current_;
};

}  // namespace engine
