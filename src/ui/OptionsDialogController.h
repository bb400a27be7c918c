// OptionsDialogController: the options dialog of a game, opened by the gear button and the back
// key. It switches sound and music on and off ("SoundToggle" and "MusicToggle", each showing the
// button that switches it the other way), the counts on the bar and the notice of a lost board,
// restarts the board, leaves for the title, or closes.
//
// Every click resumes the game first (the game screen pauses it when the gear opens the dialog);
// the sound and music switches also put the dialog away. Its visibility is mirrored in three
// places at once: its own flag, the dialog framework's record and the event bus's dialogIsVisible.
#pragma once

#include "platform/core/Ref.h"
#include "ui/GenericDialogController.h"
#include "ui/ToggleButton.h"

namespace mahjong {

class OptionsDialogController : public GenericDialogController {
  ENGINE_COMPONENT(OptionsDialogController)

 public:
  engine::Ref<ToggleButton> mSoundToggle, mMusicToggle;
  // The counts of moves and tiles left on the bar, and the notice of a board that can no longer be
  // cleared ("CountsToggle", "LostNoticeToggle"), when the dialog has them.
  engine::Ref<ToggleButton> mCountsToggle, mLostNoticeToggle;

  using GenericDialogController::Show;
  void Show(bool shouldShow);
  void TurnOnSound(bool on);
  void TurnOnMusic(bool on);
  void TurnOnCounts(bool on);
  void TurnOnLostNotice(bool on);
  void HandleButtonPreClick(GenericButton* button) override;

 protected:
  // The dialog's buttons: resume, leave, restart and the switches; no closed message.
  bool answerButton(GenericButton* button) override;
  // The switches show the settings, and the focus goes to activeButton.
  void onFirstEnable() override;

 private:
  // The two play switches show what the game screen does now: the counts as the bar shows them
  // (by default where it has room), the notice as the setting says.
  void syncPlaySwitches();
  float mTimeScaleAtStart = 1;
};

}  // namespace mahjong
