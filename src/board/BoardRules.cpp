// The free-tile rules: pure queries over the slot grid, shared by the deal, the hints and play.
//
// A tile is free when nothing unmatched lies on it and at least one long side is open. The rules
// look at the matched flag of every tile they find, because a deal sets tiles aside by flag while
// they keep their cells; in play a matched tile has also left its cells.
#include "board/BoardScreenController.h"
#include "tiles/TileController.h"

namespace mahjong {

namespace {
// The tiles of the cells (row, column) in table order, occupied ones only.
template <class Board>
std::vector<TileController*> tilesIn(const Board& board, int layer, std::initializer_list<std::pair<int, int>> cells) {
  std::vector<TileController*> out;
  for (const auto& [r, c] : cells)
    if (TileController* t = board.slotAt(layer, r, c)) out.push_back(t);
  return out;
}

bool allMatched(const std::vector<TileController*>& tiles) {
  for (TileController* t : tiles)
    if (!t->isMatched()) return false;
  return true;
}
}  // namespace

std::optional<std::vector<TileController*>> BoardScreenController::getTilesAbove(const TileController* tile) const {
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  if (l + 1 >= mNumberOfLayers) return std::nullopt;
  return tilesIn(*this, l + 1, {{a, b}, {a, b + 1}, {a + 1, b}, {a + 1, b + 1}});
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesLeftOf(const TileController* tile) const {
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  if (b <= 0) return std::nullopt;
  return tilesIn(*this, l, {{a, b - 1}, {a + 1, b - 1}});
}

std::optional<std::vector<TileController*>> BoardScreenController::getTilesRightOf(const TileController* tile) const {
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  if (b + 1 >= mNumberOfColumns) return std::nullopt;
  return tilesIn(*this, l, {{a, b + 2}, {a + 1, b + 2}});
}

bool BoardScreenController::canTileBeMoved(const TileController* tile) const {
  if (!tile) return false;
  if (auto above = getTilesAbove(tile); above && !allMatched(*above)) return false;
  auto left = getTilesLeftOf(tile);
  if (!left || left->empty() || allMatched(*left)) return true;
  auto right = getTilesRightOf(tile);
  if (!right || right->empty()) return true;
  return allMatched(*right);
}

bool BoardScreenController::isCompletelyCoveredAbove(const TileController* tile) const {
  auto above = getTilesAbove(tile);
  // Occupancy only: four occupied cells, whatever the flags of the tiles in them.
  return above && above->size() == 4;
}

bool BoardScreenController::isOverlappingY(const TileController* tile1, const TileController* tile2) const {
  auto contains = [](const std::optional<std::vector<TileController*>>& list, const TileController* t) {
    if (!list) return false;
    for (TileController* x : *list)
      if (x == t) return true;
    return false;
  };
  return contains(getTilesAbove(tile1), tile2) || contains(getTilesAbove(tile2), tile1);
}

std::vector<TileController*> BoardScreenController::getArrayOfMovableTiles() const {
  std::vector<TileController*> out;
  for (const auto& t : mUnmatchedTileControllersArray)
    if (TileController* tile = t.get(); tile && canTileBeMoved(tile)) out.push_back(tile);
  return out;
}

bool BoardScreenController::isThereAnyMoreMove() const {
  const auto& list = mUnmatchedTileControllersArray;
  for (size_t i = 0; i < list.size(); ++i) {
    TileController* a = list[i].get();
    if (!a || !canTileBeMoved(a)) continue;
    for (size_t j = i + 1; j < list.size(); ++j) {
      TileController* b = list[j].get();
      if (b && canTileBeMoved(b) && b->getFaceValue() == a->getFaceValue()) return true;
    }
  }
  return false;
}

}  // namespace mahjong
