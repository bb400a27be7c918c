// AutoplayDemo: once the board is ready, plays the deal's own solution through the pointer, one
// tile press every half second of game time, the way a player's finger would; after the win it
// presses the end-of-level dialog's "next board" button once it has been shown for a moment.
// On the way to the next game it taps through the screens before it as a player would: on the
// title "Play", on the level select the board after the one won last (else the one played last),
// turning to its page with the pager dots first; on the tile-style screen "Play". A tutorial page
// that comes up is read for a moment and tapped away. The consent question is answered as a player
// who keeps the ads non-personalised ("No", then "Agree"), the rate prompt with "Later"; a
// full-screen ad is looked at for a moment and closed.
//
// Played to lose (goal "lost" or "dead-end"), each press takes the free pair after which the fewest
// moves are left, which soon leaves a board that can no longer be cleared and then one with no move
// at all. For "lost" it stops once the board shows its lost-board notice; for "dead-end" it plays on until the
// no-more-moves dialog stands. The moment stands a while and then the run ends, so that its last picture shows it: the
// pictures of those moments come from play, and follow the game as it changes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "board/BoardPosition.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace engine {
class Camera;
}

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
  // How long a tutorial page, or the title with its play button at rest, stands before the demo
  // goes on.
  static constexpr float kSecondsToRead = 1.5f;
  int pressesMade() const { return mPresses; }
  std::string goal;  // empty: win; "lost" or "dead-end": play to lose

 protected:
  void Update() override;

 private:
  // The first tile of the deal's pairs, in order, that is still in play; for a game carried on
  // (which has no deal's pairs), of the solver's solution for the position it was carried on in.
  TileController* nextTile();
  TileController* nextTileOfThePlan();
  // The pressing towards a lost board: the partner of the tile chosen, or the first tile of the
  // free pair after which the fewest moves are left; null where there is none or the goal is met.
  TileController* nextLosingTile();
  bool goalMet() const;
  engine::SceneObject* nextBoardButton() const;
  // The level select and the tile-style screen.
  void tapThroughTheScreensBeforeTheGame();
  engine::SceneObject* levelSelectTarget() const;
  // Presses (and next frame releases) the pointer over a world point seen by `camera`.
  void press(const engine::Camera& camera, engine::Vec3 world);
  // The title: its play button, once it has stood still for a moment.
  void playFromTheTitle();
  // True while a tutorial page is up (and taps it away once it has been read).
  bool readTutorial();
  // True while the consent question or the rate prompt is up (and answers it once read).
  bool answerTheQuestions();
  // True while a full-screen ad is up (and closes it once seen).
  bool closeTheAd();

  engine::Ref<BoardScreenController> mBoard;
  std::vector<std::pair<TileId, TileId>> mPlan;  // the solver's pairs, for a game carried on
  bool mPlanned = false;
  bool mReleasePending = false;
  engine::Vec2 mPressPosition;
  double mNextPressTime = -1;
  int mPresses = 0;
  bool mPressedNextBoard = false;
  double mButtonsUpSince = -1;
  double mStillSince = -1;
  bool mPressedPlay = false;
  double mQuestionSince = -1;
  double mAdSince = -1;
  engine::Ref<TileController> mLosingPartner;
  double mGoalSince = -1;
};

}  // namespace mahjong::content
