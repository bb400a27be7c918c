// ToggleButton: an on/off button with an "On" and an "Off" look.
//
// A click flips isOn, tells the handler (which reads the new value), applies the new state
// (SetIsOn, whose onSwitched hook the sound, music and keypad toggles fill in) and plays the click sound. A touch
// release that is not a valid click (a drag, a long hold) changes nothing and tells no one, so the
// value, the look and the switched state always agree.
#pragma once

#include "ui/GenericButton.h"

namespace mahjong {

class ToggleButton : public GenericButton {
  ENGINE_COMPONENT(ToggleButton)

 public:
  bool isOn = false;
  engine::Ref<engine::SceneObject> onState;   // default: the child "On"
  engine::Ref<engine::SceneObject> offState;  // default: the child "Off"

  bool IsOn() const { return isOn; }
  // isOn := value; "On" shown exactly when on, "Off" exactly when off; then onSwitched.
  void SetIsOn(bool value);
  // Confirm key: flips.
  void HandleKeyDownFromNonTouch() override;

 protected:
  // Creation (run by the engine before a kind's Awake): finds "On" and "Off", then the button's.
  void baseAwake() final;
  // Release: a valid click flips; anything else only ends a plane's drag. Replaceable.
  void OnMouseUp() override;
  // After SetIsOn has shown the value: what the switch switches (a kind's own). Here: nothing.
  virtual void onSwitched(bool /*on*/) {}
  // isOn flips, the handler hears of it, SetIsOn applies it, the click sounds.
  void flip();
};

}  // namespace mahjong
