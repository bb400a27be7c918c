/*
 * Looks up the dialogs and the shuffling card of the game screen in the scene and puts them up or
 * away for the board's code. The lookup has to run first: until it has found a dialog, the calls
 * for that dialog do nothing and the questions about it answer false. Ordinary messages and the
 * notice of an unplayable board share one dialog, so a flag remembers that the notice was put up
 * until its closing has been reported once.
 */
#include "game_screen/BoardDialogs.h"

#include "game_screen/EndLevelDialogController.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "screens/OptionsBoardController.h"
#include "text/Texts.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"
#include "util/ObjectNames.h"
#include "util/SceneLookup.h"

namespace mahjong {

namespace {
// Breaks a message into lines of at most `width` characters at spaces (a longer word stands alone).
std::string wrapText(const std::string& text, size_t width) {
  // A line breaks when the next word would take it past the width: at 30, "the scene has no layer"
  // (22) plus a space and "container" (9) makes 32, so "container" starts a new line. Runs of
  // spaces shrink to one, because an empty word is not flushed.
  std::string out, line, word;
  auto flushWord = [&] {
    if (word.empty()) return;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    word.clear();
  };
  // The added newline flushes the last word and line. It also means the result holds at least one
  // newline, so the final pop_back is valid even for an empty text.
  for (char ch : text + "\n") {
    if (ch == ' ') {
      flushWord();
    } else if (ch == '\n') {
      flushWord();
      out += line + "\n";
      line.clear();
    } else {
      word += ch;
    }
  }
  out.pop_back();
  return out;
}
}  // namespace

// Can be called again: what was found before is kept, except the message dialog, which is looked
// up each time.
void BoardDialogs::find(engine::Scene& s, SceneLookup& lookup) {
  if (!endOfGame_) endOfGame_ = s.findObjectOfType<EndLevelDialogController>();
  if (!options_) options_ = s.findObjectOfType<OptionsBoardController>(true);
  if (options_) options_->isDuringGame = true;
  if (!deadEnd_) deadEnd_ = lookup.component<NoMoreMovesDialog>(names::kNoMoreMovesPopupDialog);
  message_ = lookup.component<MessageDialogController>(names::kMessagePopupDialog);
  if (!zoomNotice_) zoomNotice_ = lookup.component<MessageDialogController>(names::kZoomPopupDialog);
  if (!reward_) reward_ = lookup.component<YesNoDialogController>(names::kRewardDialog);
  if (!shufflingCard_) shufflingCard_ = lookup(names::kShufflingCard);
  if (shufflingCard_) {
    // The full size is noted here because the deal later shrinks the card to zero, and showing it
    // again needs the size back. The x scale serves for both axes.
    shufflingCardScale_ = shufflingCard_->transform().localScale().x;
    shufflingCard_->setActive(false);
  }
}

// ---- the no-more-moves dialog ----------------------------------------------------------------------------------

bool BoardDialogs::deadEndShown() const {
  return deadEnd_ && deadEnd_->IsVisible();
}

void BoardDialogs::showDeadEnd() {
  if (!deadEnd_) return;
  // The button is brought up to date before the dialog slides in.
  deadEnd_->UpdateShuffleButton();
  deadEnd_->SlideToShow();
}

void BoardDialogs::hideDeadEnd(bool now) {
  if (!deadEnd_) return;
  if (now) {
    deadEnd_->SlideToHideNow();
  } else {
    deadEnd_->SlideToHide();
  }
}

// ---- the card while a reshuffle deals -------------------------------------------------------------------------

void BoardDialogs::showShuffling() {
  if (!shufflingCard_) return;
  // A shrink left over from the last deal would go on scaling the card down after it is shown, so
  // it is cancelled before the size is restored.
  engine::Tweens::cancel(*shufflingCard_);
  shufflingCard_->setActive(true);
  shufflingCard_->transform().setLocalScale({shufflingCardScale_, shufflingCardScale_, 1});
}

void BoardDialogs::hideShuffling() {
  if (shufflingCard_) shufflingCard_->setActive(false);
}

// ---- the question about a video -----------------------------------------------------------------------------------

bool BoardDialogs::rewardQuestionShown() const {
  return reward_ && reward_->IsVisible();
}

void BoardDialogs::askAboutReward() {
  if (reward_) reward_->SlideToShow();
}

// A dialog is put away by its own slide, which also clears the record of the dialog that is up;
// the section's plain Hide would leave the board frozen behind a dialog that is gone.
void BoardDialogs::putRewardQuestionAway() {
  if (reward_) reward_->SlideToHide();
}

// ---- messages ---------------------------------------------------------------------------------------------------

void BoardDialogs::showMessage(const std::string& message) {
  engine::Log::write("BoardDialogs::showMessage ", message);
  if (!message_) return;
  message_->SetText(message);
  message_->SlideToShow();
}

void BoardDialogs::hideMessage() {
  if (message_) message_->SlideToHide();
}

void BoardDialogs::showBrokenBoard(const std::string& reason) {
  if (!message_) return;
  message_->SetText(Texts::format("dialog.unplayable", {{"reason", wrapText(reason, 30)}}));
  message_->SlideToShow();
  // Taken from the dialog itself: if it did not come up, the flag stays false and no closing is
  // reported later.
  showsBrokenBoard_ = message_->IsVisible();
}

// True once per notice, on the first call that finds the dialog no longer visible; clearing the
// flag makes later calls return false.
bool BoardDialogs::brokenBoardPutAway() {
  if (!showsBrokenBoard_ || (message_ && message_->IsVisible())) return false;
  showsBrokenBoard_ = false;
  return true;
}

void BoardDialogs::showZoomNotice() {
  if (zoomNotice_) zoomNotice_->SlideToShow();
}

// ---- the options board -------------------------------------------------------------------------------------------

bool BoardDialogs::optionsShown() const {
  return options_ && options_->IsVisible();
}

void BoardDialogs::showOptions(bool show) {
  if (!options_) return;
  if (show) {
    options_->Show();
  } else {
    options_->Hide();
  }
}

// ---- the end of the game
// ---------------------------------------------------------------------------------------------

void BoardDialogs::showEndOfGame(int timeSeconds, int previousBestSeconds, const std::string& timeText,
                                 const std::string& previousBestText, const std::string& dealTitle) {
  EndLevelDialogController* dialog = endOfGame_.get();
  if (!dialog) return;
  if (dialog->timeTMP && dialog->timeTMP->text != timeText) dialog->timeTMP->setText(timeText);
  // With no previous best (0) the label keeps the text it has, though the number is still handed
  // over below.
  if (previousBestSeconds > 0 && dialog->previousBestTimeTMP && dialog->previousBestTimeTMP->text != previousBestText)
    dialog->previousBestTimeTMP->setText(previousBestText);
  // The times and the deal's title are set before the dialog is shown.
  dialog->previousBestTime = previousBestSeconds;
  dialog->time = timeSeconds;
  if (engine::SceneObject* number = dialog->gameObject().findInDescendants(names::kGameNumberText))
    if (auto* mesh = number->getComponent<engine::TextMesh>()) mesh->setText(dealTitle);
  dialog->Show(true, false);
}

void BoardDialogs::showEndOfGameButtons() {
  if (endOfGame_) endOfGame_->ShowButtons();
}

}  // namespace mahjong
