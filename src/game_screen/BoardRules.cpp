// The free-tile rules for tile objects: each question goes to the board's model with the tile's
// id (through the tiles' view). The model is the one place the rules are written.
#include "game_screen/BoardScreenController.h"
#include "tiles/TileController.h"

namespace mahjong {

bool BoardScreenController::canTileBeMoved(const TileController* tile) const {
  return mSession.model().isFree(idOf(tile));
}

bool BoardScreenController::hasTilesAbove(const TileController* tile) const {
  return mSession.model().hasTilesAbove(idOf(tile));
}

bool BoardScreenController::isCompletelyCoveredAbove(const TileController* tile) const {
  return mSession.model().isCompletelyCoveredAbove(idOf(tile));
}

bool BoardScreenController::isOverlappingY(const TileController* tile1, const TileController* tile2) const {
  return mSession.model().isOverlappingY(idOf(tile1), idOf(tile2));
}

bool BoardScreenController::isThereAnyMoreMove() const {
  return mSession.model().hasFreePair();
}

}  // namespace mahjong
