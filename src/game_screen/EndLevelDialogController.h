// EndLevelDialogController: the dialog that closes a cleared board, with the play time, the earlier
// best time when this game beat it (and the new-record sound), and the buttons to go on (which
// appear a moment later).
#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "ui/GenericDialogController.h"

namespace mahjong {

class EndLevelDialogController : public GenericDialogController {
  ENGINE_COMPONENT(EndLevelDialogController)

 public:
  engine::Ref<engine::SceneObject> youWinText;           // "YouWinText"
  engine::Ref<engine::TextMesh> timeTMP;                 // "TimeText"
  engine::Ref<engine::TextMesh> previousBestTimeTMP;     // "BestTimeText"
  engine::Ref<engine::SceneObject> newHighScoreMessage;  // "NewHighScoreMessage"
  engine::Ref<engine::SceneObject> failedText;           // "FailedText", if present; always hidden
  std::vector<engine::Ref<engine::SceneObject>> starsArrayList;
  engine::Ref<engine::SceneObject> restartButton;
  engine::Ref<engine::SceneObject> quitButton;
  engine::Ref<engine::SceneObject> sameDealButton;  // "SameDealButton": the same deal again, if present
  int time = 0;                                     // this game's play time, whole seconds (written by the board)
  int previousBestTime = 0;                         // the best before this game, whole seconds; 0 when there was none
  int score = 0;
  int minimumScoreToContinue = 0;

  // Called by the board 0.75 s after its win sequence starts.
  void ShowButtons();

 protected:
  // Finds its texts, buttons and stars, then the dialog's look-ups again.
  void onFirstEnable() override;
  // Every showing: the banner's punch, the record's line and sound, the stars and buttons wait.
  void onShowChanged(bool shown) override;

 private:
  void findChildren();
  bool mRecordSounded = false;
};

}  // namespace mahjong
