#include "board/TilesView.h"

#include <cmath>

#include "tiles/TileController.h"

namespace mahjong {

// ---- the tiles ---------------------------------------------------------------------------------------------

void TilesView::add(TileController* tile) {
  all_.emplace_back(tile);
  inPlay_.emplace_back(tile);
}

void TilesView::clear() {
  all_.clear();
  inPlay_.clear();
}

TileId TilesView::idOf(const TileController* tile) const {
  if (!tile) return kNoTile;
  const int id = tile->indexOnBoard();
  if (id < 0 || id >= static_cast<int>(all_.size()) || all_[static_cast<size_t>(id)].get() != tile) return kNoTile;
  return id;
}

TileController* TilesView::tileOf(TileId id) const {
  if (id < 0 || id >= static_cast<int>(all_.size())) return nullptr;
  return all_[static_cast<size_t>(id)].get();
}

void TilesView::syncInPlay(const BoardModel& model) {
  inPlay_.clear();
  for (TileId id = 0; id < static_cast<TileId>(all_.size()); ++id)
    if (model.state(id).inPlay && all_[static_cast<size_t>(id)]) inPlay_.push_back(all_[static_cast<size_t>(id)]);
}

// ---- the rules, as tiles -------------------------------------------------------------------------------------

std::vector<TileController*> TilesView::tilesOf(const BoardModel::Neighbours& neighbours) const {
  std::vector<TileController*> out;
  for (int k = 0; k < neighbours.count; ++k)
    if (TileController* t = tileOf(neighbours.tiles[static_cast<size_t>(k)])) out.push_back(t);
  return out;
}

std::optional<std::vector<TileController*>> TilesView::tilesAbove(const BoardModel& model,
                                                                  const TileController* tile) const {
  const auto n = model.neighbours(idOf(tile), BoardModel::Side::Above);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> TilesView::tilesLeftOf(const BoardModel& model,
                                                                   const TileController* tile) const {
  const auto n = model.neighbours(idOf(tile), BoardModel::Side::Left);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::optional<std::vector<TileController*>> TilesView::tilesRightOf(const BoardModel& model,
                                                                    const TileController* tile) const {
  const auto n = model.neighbours(idOf(tile), BoardModel::Side::Right);
  if (!n.exists) return std::nullopt;
  return tilesOf(n);
}

std::vector<TileController*> TilesView::freeTiles(const BoardModel& model) const {
  std::vector<TileController*> out;
  for (const auto& t : inPlay_)
    if (TileController* tile = t.get(); tile && model.isFree(idOf(tile))) out.push_back(tile);
  return out;
}

std::vector<TilesPair> TilesView::freePairs(const BoardModel& model) const {
  std::vector<TilesPair> pairs;
  model.forEachFreePair([&](TileId a, TileId b) {
    pairs.push_back({tileOf(a), tileOf(b)});
    return false;
  });
  return pairs;
}

// ---- what is seen ----------------------------------------------------------------------------------------------

void TilesView::updateVisibility(const BoardModel& model, bool markFreeTiles) {
  if (markFreeTiles) markFree(model);
  for (size_t k = inPlay_.size(); k-- > 0;) {
    TileController* tile = inPlay_[k].get();
    if (!tile) continue;
    tile->gameObject().setActive(true);
    tile->setVisible(true);
    tile->setReadyForCaching(true);
    tile->updateVisibility();
    // Surrounded on its layer and overlapped from above: nothing of it can be seen.
    if (model.isCompletelyEnclosed(idOf(tile), kMaxLayers)) tile->gameObject().setActive(false);
  }
}

void TilesView::markFree(const BoardModel& model) {
  for (size_t k = inPlay_.size(); k-- > 0;) {
    TileController* tile = inPlay_[k].get();
    if (!tile) continue;
    if (model.isFree(idOf(tile))) {
      tile->undarken();
    } else {
      tile->darken();
    }
  }
}

void TilesView::unmarkFree() {
  for (const auto& t : inPlay_)
    if (t) t->undarken();
}

TileController* TilesView::pickAt(const BoardModel& model, engine::Vec2 p, float freeReach) const {
  float best = 99999, bestFree = 999999;
  TileController* nearest = nullptr;
  TileController* nearestFree = nullptr;
  for (size_t k = inPlay_.size(); k-- > 0;) {
    TileController* tile = inPlay_[k].get();
    if (!tile || model.isCompletelyCoveredAbove(idOf(tile))) continue;
    const float dx = p.x - tile->getXPosition(), dy = p.y - tile->getYPosition();
    if (!(std::fabs(dx) < 300 && std::fabs(dy) < 300)) continue;
    const float d = std::sqrt(dx * dx + dy * dy);
    if (d < best) {
      best = d;
      nearest = tile;
      if (model.isFree(idOf(tile))) {
        bestFree = d;
        nearestFree = tile;
      }
    }
  }
  if (!nearest) return nullptr;
  if (nearestFree && bestFree < freeReach) return nearestFree;
  return nearest;
}

void TilesView::showStep(const MoveHistory::Step& step, bool undone, const std::function<void(TileId)>& showFace) {
  for (const MoveHistory::Change& c : step.changes) {
    TileController* tile = tileOf(c.tile);
    if (!tile) continue;
    const TileState& now = undone ? c.before : c.after;
    const TileState& was = undone ? c.after : c.before;
    if (now.face != was.face || now.picture != was.picture) showFace(c.tile);
    if (now.inPlay && tile->isMatched()) {
      tile->unmatch();
    } else if (!now.inPlay && !tile->isMatched()) {
      // Done again: the tile leaves as it did the first time (the match sequence and its fade).
      tile->setMatched(true);
    }
  }
}

}  // namespace mahjong
