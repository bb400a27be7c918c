// The slider: pointer drags, arrow keys and the change event.
#include "platform/widgets/Slider.h"

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"

namespace engine {

// Pointer and keys both go through setValue, which clamps and shows the value by way of
// setValueWithoutNotify and then raises the event. The fill and handle are looked up once in
// Awake, and showValue skips whichever is absent.
void Slider::Awake() {
  Widget::Awake();
  if (SceneObject* f = gameObject().find("Fill")) fill_ = f->getComponent<FilledImage>();
  handle_ = gameObject().find("Handle");
  showValue();
}

void Slider::setValueWithoutNotify(float v) {
  value_ = clamp01(v);
  showValue();
}

void Slider::setValue(float v) {
  const float before = value_;
  setValueWithoutNotify(v);
  // The comparison uses the clamped value, so stepping right from 1 raises no event.
  if (value_ != before) onValueChanged.invoke(value_);
}

void Slider::showValue() {
  if (fill_) fill_->setFillAmount(value_);
  if (handle_) {
    Vec3 p = handle_->transform().localPosition();
    handle_->transform().setLocalPosition({-size.x / 2 + size.x * value_, p.y, p.z});
  }
}

void Slider::setFromPointer() {
  Vec2 local;
  // At width 200, a local x of 50 gives (50 + 100) / 200 = 0.75. The width test avoids a division
  // by zero.
  if (size.x > 0 && pointerLocal(local)) setValue((local.x + size.x / 2) / size.x);
}

void Slider::OnMouseDown() {
  if (!interactable) return;
  select();
  setFromPointer();
}

void Slider::OnMouseDrag() {
  if (interactable) setFromPointer();
}

void Slider::Update() {
  if (!interactable || !isSelected()) return;
  if (Input::getKeyDown(Key::Left)) setValue(value_ - keyStep);
  if (Input::getKeyDown(Key::Right)) setValue(value_ + keyStep);
}

}  // namespace engine
