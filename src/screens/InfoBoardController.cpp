// The information board.
#include "screens/InfoBoardController.h"

#include "audio/SoundFxManager.h"
#include "platform/core/Scene.h"
#include "platform/tween/Tween.h"
#include "screens/TitleScreenController.h"
#include "ui/UIEvents.h"
#include "util/ObjectNames.h"

namespace mahjong {

using namespace engine;

// Slides the board from its authored position to x 0, y 0 and puts it back on hiding, so Awake has
// to record that position before the first Hide. A home press goes to the title controller, which
// Awake looks up only when none was assigned.
void InfoBoardController::Awake() {
  mAuthoredPosition = transform().position();
  if (!parentScreenController) parentScreenController = scene().findObjectOfType<TitleScreenController>(true);
}

void InfoBoardController::Show() {
  gameObject().setActive(true);
  isVisible = true;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->menuSlidingSound);
  Tweens::cancel(gameObject());
  Tweens::move(gameObject(), {0, 0, transform().position().z}, kShowSeconds).ease(Ease::InOutBack).realtime();
}

// Gone at once: the title board comes back under the fader.
void InfoBoardController::Hide() {
  isVisible = false;
  // A slide still running would go on moving the board after the reset below, and the next Show
  // would start from the wrong place.
  Tweens::cancel(gameObject());
  transform().setPosition(mAuthoredPosition);
  gameObject().setActive(false);
}

void InfoBoardController::HandleButtonClick(GenericButton* button) {
  if (UIEvents::visibleDialogCount > 0) return;
  if (buttonName(button) != names::kHomeButton) return;
  if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->PlayClickSound();
  if (parentScreenController) parentScreenController->GotoMainMenu();
}

}  // namespace mahjong
