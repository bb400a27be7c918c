// ToggleButton: an on/off button with an "On" and an "Off" look.
//
// A click flips isOn, tells the handler (which reads the new value), applies the new state
// (SetIsOn, which the sound, music and keypad toggles extend) and plays the click sound. A touch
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
  // isOn := value; "On" shown exactly when on, "Off" exactly when off.
  virtual void SetIsOn(bool value);
  void HandleKeyDownFromNonTouch() override;

 protected:
  void Awake() override;
  void Start() override;
  void OnMouseUp() override;
  void flip();
};

}  // namespace mahjong
