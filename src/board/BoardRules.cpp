// The free-tile rules for tile objects: each question goes to the board's model with the tile's
// id, and the answer comes back as tiles. The model is the one place the rules are written.
#include "board/BoardScreenController.h"
#include "tiles/TileController.h"

namespace mahjong {

// Links tile objects to rules that are asked by tile id. Each query turns its tile into an id with
// idOf and reads the session's model. Where the answer is a set of neighbours, tilesOf turns it
// back, reading just the first count entries. Ids without a tile object are dropped, so a list may
// be shorter than count.
std::vector<TileController*> BoardScreenController::tilesOf(const BoardModel::Neighbours& neighbours) const {
  std::vector<TileController*> out;
  for (int k = 0; k < neighbours.count; ++k)
    if (TileController* t = tileOf(neighbours.tiles[static_cast<size_t>(k)])) out.push_back(t);
  return out;
}

// An empty optional means the model's exists flag is false. That differs from a present but empty
// list, which comes back when no id has a tile object.
std::optional<std::vector<TileController*>> BoardScreenController::getTilesAbove(const TileController* tile) const {
  const auto n = mSession.model().neighbours(idOf(tile), BoardModel::Side::Above);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesLeftOf(const TileController* tile) const {
  const auto n = mSession.model().neighbours(idOf(tile), BoardModel::Side::Left);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesRightOf(const TileController* tile) const {
  const auto n = mSession.model().neighbours(idOf(tile), BoardModel::Side::Right);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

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

std::vector<TileController*> BoardScreenController::getArrayOfMovableTiles() const {
  std::vector<TileController*> out;
  // A reference whose object is gone gives null and is skipped before its id is asked for.
  for (const auto& t : mUnmatchedTileControllersArray)
    if (TileController* tile = t.get(); tile && canTileBeMoved(tile)) out.push_back(tile);
  return out;
}

// Needs just a yes or no, so it builds no list as getMovablePairs does.
bool BoardScreenController::isThereAnyMoreMove() const {
  return mSession.model().hasFreePair();
}

std::vector<TilesPair> BoardScreenController::getMovablePairs() const {
  std::vector<TilesPair> pairs;
  // Pairs keep the order in which the model visits them; with no free pair the list stays empty.
  mSession.model().forEachFreePair([&](TileId a, TileId b) {
    pairs.push_back({tileOf(a), tileOf(b)});
    return false;
  });
  return pairs;
}

}  // namespace mahjong
