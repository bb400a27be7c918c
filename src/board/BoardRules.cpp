// The free-tile rules for tile objects: each question goes to the board's model with the tile's
// id, and the answer comes back as tiles. The model is the one place the rules are written.
#include "board/BoardScreenController.h"
#include "tiles/TileController.h"

namespace mahjong {

std::vector<TileController*> BoardScreenController::tilesOf(const BoardModel::Neighbours& neighbours) const {
  std::vector<TileController*> out;
  for (int k = 0; k < neighbours.count; ++k)
    if (TileController* t = tileOf(neighbours.tiles[static_cast<size_t>(k)])) out.push_back(t);
  return out;
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesAbove(const TileController* tile) const {
  const auto n = mModel.neighbours(idOf(tile), BoardModel::Side::Above);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesLeftOf(const TileController* tile) const {
  const auto n = mModel.neighbours(idOf(tile), BoardModel::Side::Left);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesRightOf(const TileController* tile) const {
  const auto n = mModel.neighbours(idOf(tile), BoardModel::Side::Right);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

bool BoardScreenController::canTileBeMoved(const TileController* tile) const {
  return mModel.isFree(idOf(tile));
}

bool BoardScreenController::hasTilesAbove(const TileController* tile) const {
  return mModel.hasTilesAbove(idOf(tile));
}

bool BoardScreenController::isCompletelyCoveredAbove(const TileController* tile) const {
  return mModel.isCompletelyCoveredAbove(idOf(tile));
}

bool BoardScreenController::isOverlappingY(const TileController* tile1, const TileController* tile2) const {
  return mModel.isOverlappingY(idOf(tile1), idOf(tile2));
}

std::vector<TileController*> BoardScreenController::getArrayOfMovableTiles() const {
  std::vector<TileController*> out;
  for (const auto& t : mUnmatchedTileControllersArray)
    if (TileController* tile = t.get(); tile && canTileBeMoved(tile)) out.push_back(tile);
  return out;
}

bool BoardScreenController::isThereAnyMoreMove() const {
  return mModel.hasFreePair();
}

std::vector<TilesPair> BoardScreenController::getMovablePairs() const {
  std::vector<TilesPair> pairs;
  mModel.forEachFreePair([&](TileId a, TileId b) {
    pairs.push_back({tileOf(a), tileOf(b)});
    return false;
  });
  return pairs;
}

void BoardScreenController::onTileMatchedChanged(const TileController& tile) {
  mCountsDirty = true;
  mModel.setMatched(idOf(&tile), tile.isMatched());
}

void BoardScreenController::onTileFaceChanged(const TileController& tile) {
  mCountsDirty = true;
  const TileId id = idOf(&tile);
  if (id != kNoTile) mModel.setFace(id, mModel.faceId(tile.getFaceValue()), tile.getFaceValueFrameNumber());
}

}  // namespace mahjong
