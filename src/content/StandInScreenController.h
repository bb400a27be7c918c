// StandInScreenController: the screen of the plain title and level-select scenes that stand in
// for the real ones until the flow of screens is built, so that a player who leaves a game is
// never stuck: the title leads to the level select, the level select picks a board and plays it.
//
// Keys: Left and Right (or the stick) pick the board, Return (or pad button 0) plays, Escape (or
// pad button 1) goes back: from the level select to the title, from the title out of the game.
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
  enum class Kind { Title, LevelSelect };
  Kind kind = Kind::Title;
  // Visits of the level select in this run; every fourth shows an interstitial.
  static int numberOfTimesThisScreenHasBeenVisited;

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
