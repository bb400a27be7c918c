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
  virtual void onTileMatchingAnimationHalfCompleted(TileController* tile) = 0;
  virtual void onTileMatchingAnimationCompleted() = 0;
  // A tile only shows its flags and face: the board's model (the play session's) is the truth, and
  // a tile never writes it.
};

}  // namespace mahjong
