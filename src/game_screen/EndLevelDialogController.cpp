// The end-of-level dialog: the new-record rule and the buttons that appear after the win.
#include "game_screen/EndLevelDialogController.h"

#include "audio/SoundFxManager.h"
#include "game_screen/EndStarScript.h"
#include "game_screen/ScalePunch.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Renderer.h"
#include "ui/ButtonController.h"
#include "ui/GenericButton.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

using namespace engine;

void EndLevelDialogController::findChildren() {
  // The dialog of this game has no failure text: it is only ever shown for a win.
  SceneLookup find(gameObject(), "EndLevelDialogController::findChildren", SceneLookup::Depth::Descendants);
  youWinText = find(names::kYouWinText);
  if (auto* t = find.component<TextMesh>(names::kTimeText)) timeTMP = t;
  if (auto* t = find.component<TextMesh>(names::kBestTimeText)) previousBestTimeTMP = t;
  newHighScoreMessage = find(names::kNewHighScoreMessage);
  failedText = find(names::kFailedText);
}

void EndLevelDialogController::onFirstEnable() {
  findChildren();
  // The dialog's creation step runs again once its children are known (as the dialog always has).
  findTextAndPlace();
}

void EndLevelDialogController::onShowChanged(bool) {
  if (!youWinText) findChildren();  // shown before its first frame (a win in the scene's first frame)
  if (youWinText) ScalePunch::play(*youWinText);
  // The record and the old best show only when this game was strictly faster than an earlier best.
  if (time >= previousBestTime) {
    if (newHighScoreMessage) newHighScoreMessage->setActive(false);
    if (previousBestTimeTMP) previousBestTimeTMP->gameObject().setActive(false);
  } else if (!mRecordSounded) {
    // A record is cheered once, though the dialog is shown twice for one win.
    mRecordSounded = true;
    if (SoundFxManager* sfx = SoundFxManager::GetInstance()) sfx->Play(sfx->newHighScoreSound);
  }
  for (auto& star : starsArrayList)
    if (star)
      if (auto* s = star->getComponent<EndStarScript>()) s->Hide();
  for (SceneObject* o :
       {mContinueButton.get(), quitButton.get(), restartButton.get(), sameDealButton.get(), failedText.get()})
    if (o) o->setActive(false);
}

void EndLevelDialogController::ShowButtons() {
  if (mContinueButton && score >= minimumScoreToContinue) mContinueButton->setActive(true);
  if (restartButton) restartButton->setActive(true);
  if (sameDealButton) sameDealButton->setActive(true);
  if (quitButton) quitButton->setActive(true);
  // A remote or game pad starts on the continue button.
  if (auto* controller = getComponent<ButtonController>(); controller && mContinueButton)
    controller->SetActiveButton(mContinueButton->getComponent<GenericButton>());
}

}  // namespace mahjong
