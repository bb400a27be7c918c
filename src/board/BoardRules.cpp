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

// The same rule as the neighbourhood lists above, read straight from the cells: the deal asks it
// thousands of times per attempt, so it allocates nothing.
bool BoardScreenController::canTileBeMoved(const TileController* tile) const {
  if (!tile) return false;
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  auto unmatchedAt = [this](int layer, int row, int column) {
    const TileController* t = slotAt(layer, row, column);
    return t && !t->isMatched();
  };
  if (l + 1 < mNumberOfLayers && (unmatchedAt(l + 1, a, b) || unmatchedAt(l + 1, a, b + 1) ||
                                  unmatchedAt(l + 1, a + 1, b) || unmatchedAt(l + 1, a + 1, b + 1)))
    return false;
  // No left list, an empty one, or one of matched tiles only: free.
  if (b <= 0 || !(unmatchedAt(l, a, b - 1) || unmatchedAt(l, a + 1, b - 1))) return true;
  if (b + 1 >= mNumberOfColumns) return true;
  return !(unmatchedAt(l, a, b + 2) || unmatchedAt(l, a + 1, b + 2));
}

bool BoardScreenController::hasTilesAbove(const TileController* tile) const {
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  if (l + 1 >= mNumberOfLayers) return false;
  return isOccupied(l + 1, a, b) || isOccupied(l + 1, a, b + 1) || isOccupied(l + 1, a + 1, b) ||
         isOccupied(l + 1, a + 1, b + 1);
}

bool BoardScreenController::isCompletelyCoveredAbove(const TileController* tile) const {
  const int l = tile->getLayerIndex(), a = tile->getAnchorRow(), b = tile->getAnchorColumn();
  if (l + 1 >= mNumberOfLayers) return false;
  // Occupancy only: four occupied cells, whatever the flags of the tiles in them.
  return isOccupied(l + 1, a, b) && isOccupied(l + 1, a, b + 1) && isOccupied(l + 1, a + 1, b) &&
         isOccupied(l + 1, a + 1, b + 1);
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

namespace {
// Calls visit(a, b) for every pair of free tiles with equal faces, i before j in the list, until it
// returns true. Free-ness is asked afresh at every comparison, as a deal may change it between.
template <class Visit>
bool forEachMovablePair(const BoardScreenController& board, const std::vector<engine::Ref<TileController>>& list,
                        Visit visit) {
  for (size_t i = 0; i < list.size(); ++i) {
    TileController* a = list[i].get();
    if (!a || !board.canTileBeMoved(a)) continue;
    for (size_t j = i + 1; j < list.size(); ++j) {
      TileController* b = list[j].get();
      if (b && board.canTileBeMoved(b) && b->getFaceValue() == a->getFaceValue() && visit(a, b)) return true;
    }
  }
  return false;
}
}  // namespace

bool BoardScreenController::isThereAnyMoreMove() const {
  return forEachMovablePair(*this, mUnmatchedTileControllersArray,
                            [](TileController*, TileController*) { return true; });
}

std::vector<TilesPair> BoardScreenController::getMovablePairs() const {
  std::vector<TilesPair> pairs;
  forEachMovablePair(*this, mUnmatchedTileControllersArray, [&](TileController* a, TileController* b) {
    pairs.push_back({a, b});
    return false;
  });
  return pairs;
}

}  // namespace mahjong
