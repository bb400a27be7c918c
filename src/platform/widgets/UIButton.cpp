// The standard interface's button.
#include "platform/widgets/UIButton.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/input/PointerEvents.h"

namespace engine {

// Turns pointer moments and the confirm keys into clicks. A press sets the pressed and over flags
// and selects the button, and the release ends the press and clicks if it lands on the button.
// Changes of state go through tint(), and both input paths end in click().
void UIButton::Awake() {
  Widget::Awake();
  tint();
}

void UIButton::click() {
  onClick.invoke(&gameObject());
}

void UIButton::setInteractable(bool on) {
  interactable = on;
  // Drops a press in progress, so enabling the button again before the release does not produce a
  // click.
  if (!on) pressed_ = false;
  tint();
}

void UIButton::tint() {
  Color c = !interactable ? disabledColor : (pressed_ && over_) ? pressedColor : normalColor;
  if (auto* s = getComponent<SpriteRenderer>()) s->color = c;
  if (auto* q = getComponent<QuadRenderer>()) q->material.color = c;
}

void UIButton::OnMouseDown() {
  if (!interactable) return;
  pressed_ = true;
  over_ = true;
  select();
  tint();
}

void UIButton::OnMouseEnter() {
  over_ = true;
  tint();
}

void UIButton::OnMouseExit() {
  over_ = false;
  tint();
}

void UIButton::OnMouseUp() {
  const bool wasPressed = pressed_;
  pressed_ = false;
  // The release goes to the pressed object wherever the pointer is; only over it is it a click.
  Vec2 p = Input::mousePosition();
  bool releasedOver = false;
  // Walks up the parents, so a release over a child object of the button counts too.
  for (SceneObject* o = PointerEvents::objectAt(p.x, p.y); o; o = o->parent())
    if (o == &gameObject()) releasedOver = true;
  tint();
  if (wasPressed && releasedOver && interactable) click();
}

void UIButton::Update() {
  if (!interactable || !isSelected()) return;
  if (Input::getKeyDown(Key::Return) || Input::getKeyDown(Key::KeypadEnter) || Input::getJoystickButtonDown(0)) click();
}

}  // namespace engine
