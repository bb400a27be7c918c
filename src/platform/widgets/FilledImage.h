// FilledImage: a picture shown only up to a fill amount 0..1 (a progress bar, a slider's fill).
//
// The picture is the QuadRenderer of the child "Fill" (made in Awake, the size of the widget, when
// missing). At fill f the quad keeps the fraction f of the widget's width (or height) from its
// origin side, and its texture is cropped the same way rather than squeezed.
#pragma once

#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Widget.h"

namespace engine {

class FilledImage : public Widget {
  ENGINE_COMPONENT(FilledImage)

 public:
  enum class FillMethod { Horizontal, Vertical };
  FillMethod fillMethod = FillMethod::Horizontal;
  bool fillFromEnd = false;  // from the right (or top) instead of the left (or bottom)

  FilledImage() { raycastTarget = false; }

  float fillAmount() const { return fill_; }
  void setFillAmount(float amount);  // clamped to 0..1
  QuadRenderer* fillRenderer() const { return renderer_.get(); }

 protected:
  void Awake() override;

 private:
  void apply();
  float fill_ = 1;
  Ref<QuadRenderer> renderer_;
  Vec2 baseTextureScale{1, 1};
  Vec2 baseTextureOffset{0, 0};
};

}  // namespace engine
