// The rubber button's release, animation and key path.
#include "ui/RubberButton.h"

#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "ui/IButtonHandler.h"
#include "ui/PassThroughPlane.h"

namespace mahjong {

using namespace engine;

RubberButton::RubberButton() {
  addReceiver<&RubberButton::ZoomIn>("ZoomIn");
  addReceiver<&RubberButton::ZoomOut>("ZoomOut");
  addReceiver<&RubberButton::DoneZoomOut>("DoneZoomOut");
}

void RubberButton::baseStart() {
  GenericButton::baseStart();
  mOriginalScale = transform().localScale();
}

void RubberButton::OnMouseUp() {
  // A refused press ends here, so neither the plane nor the handler hears of its release.
  if (consumeRefusedPress()) return;
  Log::write("RubberButton::OnMouseUp ", gameObject().name());
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
  if (mButtonHandler) mButtonHandler->HandleButtonPreClick(this);
  isMouseDown = false;
  mIsClicked = IsValidClick();
  Log::write("RubberButton mIsClicked=", mIsClicked);
  // The pressed look stays until the pointer-exit step hides it.
  if (!mIsClicked) return;
  // Starts the chain ZoomIn, ZoomOut, onCompleteZoomOut, DoneZoomOut, onAnimatedClick. The click
  // is reported at its end, so an override that breaks the chain must see to the click itself.
  ZoomIn();
  if (clickSound)
    playSound(clickSound);
  else
    playButtonClickSound();
}

void RubberButton::ZoomIn() {
  Vec3 s = transform().localScale();
  // The target is worked out from the recorded scale, not the current one, so a second release
  // during the animation cannot grow the button further: 2 becomes 2.1 each time.
  Vec3 to{mOriginalScale.x * kGrowFactor, mOriginalScale.y * kGrowFactor, s.z};
  Tweens::scale(gameObject(), to, kGrowSeconds).ease(Ease::InSine).realtime().onComplete([this] { ZoomOut(); });
}

void RubberButton::ZoomOut() {
  Vec3 to{mOriginalScale.x, mOriginalScale.y, transform().localScale().z};
  Tweens::scale(gameObject(), to, kShrinkSeconds).ease(Ease::InSine).realtime().onComplete([this] {
    onCompleteZoomOut();
  });
}

void RubberButton::onCompleteZoomOut() {
  DoneZoomOut();
}

void RubberButton::reportClick() {
  if (mButtonHandler) mButtonHandler->HandleButtonClick(this);
}

void RubberButton::DoneZoomOut() {
  if (!keepsPressedLook()) HideDownState();
  onAnimatedClick();
}

// A key has no press to judge, so neither the refused-press test nor IsValidClick applies. The
// sound is the shared one, even where clickSound is set.
void RubberButton::HandleKeyDownFromNonTouch() {
  if (mContainerPlane) mContainerPlane->MouseUpFromButton();
  if (mButtonHandler) mButtonHandler->HandleButtonPreClick(this);
  ZoomIn();
  playButtonClickSound();
}

}  // namespace mahjong
