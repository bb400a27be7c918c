// Slider: a value 0..1 set by dragging along the widget's width or, while it is selected, with
// the left and right arrow keys (keyStep per press). Every change of the value calls
// onValueChanged with the new value; setValueWithoutNotify does not.
//
// Optional children: "Fill", a FilledImage that shows the value, and "Handle", which is placed
// along the track at the value.
#pragma once

#include "platform/core/Ref.h"
#include "platform/widgets/Event.h"
#include "platform/widgets/FilledImage.h"
#include "platform/widgets/Widget.h"

namespace engine {

class Slider : public Widget {
  ENGINE_COMPONENT(Slider)

 public:
  float keyStep = 0.1f;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float v);
  void setValueWithoutNotify(float v);

 protected:
  void Awake() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  void setFromPointer();
  void showValue();
  float value_ = 0;
  Ref<FilledImage> fill_;
  Ref<SceneObject> handle_;
};

}  // namespace engine
