// AutoplayDemo: once the board is ready, plays the deal's own solution through the pointer, one
// tile press every half second of game time, the way a player's finger would; after the win it
// presses the end-of-level dialog's "next board" button once it has been shown for a moment.
// On the way to the next game it taps through the screens before it as a player would: on the
// level select the board after the one won last (else the one played last), turning to its page
// with the pager dots first; on the tile-style screen "Play".
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace mahjong {
class BoardScreenController;
class TileController;
}  // namespace mahjong

namespace mahjong::content {

class AutoplayDemo : public engine::Component {
  ENGINE_COMPONENT(AutoplayDemo)

 public:
  static constexpr float kSecondsBetweenPresses = 0.5f;
  // How long the end-of-level dialog stands with its buttons before the demo goes on.
  static constexpr float kSecondsBeforeNextBoard = 1.5f;
  // How long each screen before the game stands before the demo taps on.
  static constexpr float kSecondsOnEachScreen = 1.0f;
  int pressesMade() const { return mPresses; }

 protected:
  void Update() override;

 private:
  // The first tile of the deal's pairs, in order, that is still in play.
  TileController* nextTile() const;
  engine::SceneObject* nextBoardButton() const;
  // The level select and the tile-style screen.
  void tapThroughTheScreensBeforeTheGame();
  engine::SceneObject* levelSelectTarget() const;

  engine::Ref<BoardScreenController> mBoard;
  bool mReleasePending = false;
  engine::Vec2 mPressPosition;
  double mNextPressTime = -1;
  int mPresses = 0;
  bool mPressedNextBoard = false;
  double mButtonsUpSince = -1;
};

}  // namespace mahjong::content
