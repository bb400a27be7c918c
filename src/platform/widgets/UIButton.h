// UIButton: a button of the standard interface whose click event receives the clicked object.
//
//   yes.onClick.bind<&UIEvents::ExitConfirmDialogEvent>(uiEvents);   // ExitConfirmDialogEvent(SceneObject*)
//
// A click is a release over the button of a press that began on it, or the confirm key (Return,
// keypad Enter, pad button 0) while it is selected. The button tints its target graphic (the
// SpriteRenderer or QuadRenderer of its object, if any) for the normal, pressed and disabled states.
#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Event.h"
#include "platform/widgets/Widget.h"

namespace engine {

class UIButton : public Widget {
  ENGINE_COMPONENT(UIButton)

 public:
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  Event<SceneObject*> onClick;

  // Clicks as if the player had: the event gets this button's object.
  void click();
  void setInteractable(bool on);
  bool isPressed() const { return pressed_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;
  void OnMouseExit() override;
  void OnMouseEnter() override;

 private:
  void tint();
  bool pressed_ = false;  // a press began on it and has not ended
  bool over_ = false;     // the pointer is over it
};

}  // namespace engine
