// StandInScreenController: the screen of the plain level-select scene that stands in for the real
// one until it is built, so that a player is never stuck: it picks a board and plays it.
//
// Keys: Left and Right (or the stick) pick the board, Return (or pad button 0) plays, Escape (or
// pad button 1) goes back to the title.
#pragma once

#include "platform/core/Ref.h"
#include "ui/ScreenController.h"

namespace engine {
class TextMesh;
}

namespace mahjong::content {

class StandInScreenController : public ScreenController {
  ENGINE_COMPONENT(StandInScreenController)

 public:
  // The level select's texts: the board's number, its name, its record.
  engine::Ref<engine::TextMesh> boardNumberText, boardNameText, boardStatsText;

  // The board the level select offers, from 1.
  int chosenBoard() const { return mChosen; }
  void choose(int board);
  void play();
  void back();

  void HandleButtonClick(GenericButton* button) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  void showChoice();
  int mChosen = 1;
  float mLastStickMove = -1;
};

}  // namespace mahjong::content
