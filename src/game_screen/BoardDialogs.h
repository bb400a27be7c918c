// BoardDialogs: the dialogs over the board, driven for the board's screen: the no-more-moves
// dialog, the card while a reshuffle deals, the question whether to watch a video for more
// hints, the message dialog (and the one about a board that cannot be played), the notice shown
// on zooming in, the options board and the end-of-game dialog. Each missing one is skipped; a
// question about a missing one is answered "not shown".
#pragma once

#include <string>

#include "platform/core/Ref.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace mahjong {

class EndLevelDialogController;
class MessageDialogController;
class NoMoreMovesDialog;
class OptionsBoardController;
class SceneLookup;
class YesNoDialogController;

class BoardDialogs {
 public:
  // The scene's dialogs (those not set already); the reshuffle's card is put away at once.
  void find(engine::Scene& scene, SceneLookup& lookup);

  // ---- the no-more-moves dialog ---------------------------------------------------------------------
  bool deadEndShown() const;
  // Shows it with the shuffles left on its button.
  void showDeadEnd();
  void hideDeadEnd(bool now = false);

  // ---- the card while a reshuffle deals (in the way the dealing card stands while a board is built) -------
  void showShuffling();
  void hideShuffling();
  engine::SceneObject* shufflingCard() const { return shufflingCard_.get(); }

  // ---- the question about a video for more hints ------------------------------------------------------------
  bool rewardQuestionShown() const;
  void askAboutReward();
  void putRewardQuestionAway();

  // ---- messages ------------------------------------------------------------------------------------------
  void showMessage(const std::string& message);
  void hideMessage();
  // The board cannot be played: the player is told why (the reason broken into short lines).
  void showBrokenBoard(const std::string& reason);
  // True once, in the frame after the player put the message about a broken board away.
  bool brokenBoardPutAway();
  // The notice shown on zooming in.
  void showZoomNotice();

  // ---- the options board ---------------------------------------------------------------------------------
  OptionsBoardController* optionsBoard() const { return options_.get(); }
  bool optionsShown() const;
  void showOptions(bool show);

  // ---- the end of the game --------------------------------------------------------------------------------
  void showEndOfGame(int timeSeconds, int previousBestSeconds, const std::string& timeText,
                     const std::string& previousBestText, const std::string& dealTitle);
  void showEndOfGameButtons();

 private:
  engine::Ref<NoMoreMovesDialog> deadEnd_;
  engine::Ref<MessageDialogController> message_, zoomNotice_;
  engine::Ref<engine::SceneObject> shufflingCard_;
  float shufflingCardScale_ = 1;  // its scale as made, which the card has back at every shuffle
  engine::Ref<YesNoDialogController> reward_;
  engine::Ref<OptionsBoardController> options_;
  engine::Ref<EndLevelDialogController> endOfGame_;
  bool showsBrokenBoard_ = false;
};

}  // namespace mahjong
