// StandInScreenController: the screen of the plain title scene that stands in for the real one
// until the flow of screens is built, so that a player who leaves a game is never stuck: the title
// leads to the level select.
//
// Keys: Return (or pad button 0) goes on to the level select, Escape (or pad button 1) leaves the
// game.
#pragma once

#include "ui/ScreenController.h"

namespace mahjong::content {

class StandInScreenController : public ScreenController {
  ENGINE_COMPONENT(StandInScreenController)

 public:
  enum class Kind { Title };
  Kind kind = Kind::Title;

  void play();
  void back();

  void HandleButtonClick(GenericButton* button) override;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace mahjong::content
