// TileBoard: the board as its tiles see it: what a tile asks about itself, and what it tells its
// board. The board implements it, so that the tiles need nothing of the board's own folder.
#pragma once

namespace mahjong {

class TileController;

class TileBoard {
 public:
  virtual ~TileBoard() = default;

  // ---- the tile asks ----------------------------------------------------------------------------
  virtual bool canTileBeMoved(const TileController* tile) const = 0;
  virtual bool isCompletelyCoveredAbove(const TileController* tile) const = 0;
  virtual bool isStillGenerating() const = 0;

  // ---- the tile tells ---------------------------------------------------------------------------
  // A press on the tile (its own pointer path, or the board's hit test through the tile).
  virtual void handleTileClicked(TileController* tile, bool isMovable, bool ignoreBarClick) = 0;
  // The tile's match sequence begins: it leaves its cells.
  virtual void removeFromSlot(TileController* tile) = 0;
  virtual void onTileMatchingAnimationHalfCompleted(TileController* tile) = 0;
  virtual void onTileMatchingAnimationCompleted() = 0;
  // The tile's matched flag, or its face, was set on the tile itself: the board's model, which
  // keeps the truth that the rules read, takes the change.
  virtual void onTileMatchedChanged(const TileController& tile) = 0;
  virtual void onTileFaceChanged(const TileController& tile) = 0;
};

}  // namespace mahjong
