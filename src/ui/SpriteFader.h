// SpriteFader: a full-screen veil that hides a change of view. It fades from opaque to clear when
// a screen opens, and in and out again when a screen swaps its boards, on real time; while clear
// it is switched off, so that it neither draws nor catches the pointer.
#pragma once

#include "platform/core/Component.h"

namespace mahjong {

class SpriteFader : public engine::Component {
  ENGINE_COMPONENT(SpriteFader)

 public:
  float opaqueAlpha = 1;  // the veil's alpha when fully faded in

  static constexpr float kFadeOutSeconds = 0.6f;
  static constexpr float kHalfFadeSeconds = 0.2f;

  // From opaque to clear.
  void FadeOut(float seconds = kFadeOutSeconds);
  // From clear to opaque, then back to clear: a blink that covers a swap of boards.
  void FadeInAndOut(float halfSeconds = kHalfFadeSeconds);
  float alpha() const;

 private:
  void setAlpha(float alpha);
  void fadeTo(float to, float seconds, bool thenOut, float halfSeconds);
};

}  // namespace mahjong
