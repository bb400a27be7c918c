// TileCursor: the board played with a keyboard, a remote or a game pad.
//
// A glowing frame stands on one of the tiles that nothing lies on. Those tiles stand in the rows
// of the layout; Left and Right (or the stick and the D-pad) move the frame along its row, Up and
// Down to a tile of a row above or below, so every tile can be reached. Return, keypad Enter or
// pad button 0 presses the tile as a tap would. Up from the top
// of the board hands the focus to the HUD's focus group, whose buttons bring it back with Down
// (the board, their handler, asks the cursor to take it).
//
// The frame shows only while the player uses keys: it waits for the first key, D-pad or pad
// press (on a TV it is there from the start), and that press only brings it up, on the tile
// nearest the middle of the screen. A press of the pointer hides it until the next key; so it is
// never seen on a board the player is touching, where it would read as a hint or a selection.
// It also hides while a dialog is up and while a board is dealt; when its tile goes, it moves to
// the nearest tile left; a hint puts it on the first tile it shows.
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace mahjong {

class BoardScreenController;
class ButtonController;
class GenericButton;
class TileController;

class TileCursor : public engine::Component {
  ENGINE_COMPONENT(TileCursor)

 public:
  static constexpr float kRepeatSeconds = 0.2f;  // while the stick is held in one direction
  static constexpr float kStickThreshold = 0.5f;

  engine::Ref<BoardScreenController> board;  // default: the scene's board
  engine::Ref<ButtonController> hudFocus;    // default: the focus group on "HudFocus"
  engine::Ref<engine::SceneObject> frame;    // the picture on the tile; default: the child "Frame"

  bool isOnBoard() const { return mOnBoard; }
  // Whether the player is using keys (the frame may show).
  bool keysInUse() const { return mKeysInUse; }
  TileController* tile() const { return mTile.get(); }
  // Takes the focus from the HUD (Down on one of its buttons).
  void focusBoard();
  // Puts the frame on a tile (one that nothing lies on; others are ignored).
  void setTile(TileController* tile);
  // Moves the frame one step in a direction of the screen (x right, y up); false when no tile
  // lies that way.
  bool move(engine::Vec2 direction);

 protected:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

 private:
  // The tiles the frame can stand on: unmatched, switched on, with nothing on top. The list is
  // kept between calls, so that a frame of play allocates nothing.
  const std::vector<TileController*>& candidates();
  bool isCandidate(const TileController& tile) const;
  engine::Vec2 screenOf(const TileController& tile) const;
  engine::Vec2 tileSizeOnScreen() const;
  // The candidate nearest to a screen point.
  TileController* nearestTo(engine::Vec2 screen);
  void focusHud();
  bool isActiveNow() const;
  void showFrame(bool show);
  engine::Vec2 directionPressed();
  // A key, D-pad, stick or pad press of this frame that the cursor answers.
  static bool anyKeyPressed();

  bool mOnBoard = true;
  bool mKeysInUse = false;
  engine::Ref<TileController> mTile;
  engine::Ref<TileController> mLastHint;  // the first tile of the hint last seen
  engine::Vec2 mLastScreen{-1, -1};       // where the frame last stood, for a tile that has gone
  engine::Vec2 mStickDirection;           // the held stick's direction, for the repeat
  float mLastStickMove = 0;
  int mIgnoreKeysFrame = -1;  // the frame in which the HUD handed the focus over
  engine::Ref<GenericButton> mPendingHudFocus;
  std::vector<TileController*> mCandidates;
  int mHudFocusFrame = -1;
};

}  // namespace mahjong
