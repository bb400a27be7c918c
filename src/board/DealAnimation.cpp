/*
 * Brings the matched pairs of a deal onto the table one at a time. begin hides the tiles, notes
 * where each one lies and fixes both the order and the interval, so it has to run before the other
 * steps. dropDue is then called with the time since the start and lands the pairs that are due,
 * while landAll puts everything in place at once. Both move next_ through order_, whose entries
 * index pairs_.
 */
#include "board/DealAnimation.h"

#include <algorithm>
#include <cstdlib>

#include "board/TilesView.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/Tween.h"
#include "tiles/TileController.h"

namespace mahjong {

std::vector<size_t> DealAnimation::arrivalOrder(const BoardModel& model,
                                                const std::vector<std::array<TileId, 2>>& setAside) {
  struct Pair {
    std::array<TileId, 2> ids;
    // A pair with tiles on layers 0 and 3 counts as 3, so it waits behind pairs that lie wholly
    // lower.
    int top = 0;  // the higher layer of the two
    bool dealt = false;
  };
  std::vector<Pair> pairs;
  for (const auto& ids : setAside)
    pairs.push_back({ids, std::max(model.place(ids[0]).layer, model.place(ids[1]).layer), false});
  std::vector<char> placed(static_cast<size_t>(model.tileCount()), 0);
  auto restsOnDealt = [&](TileId t) {
    const TilePlace& p = model.place(t);
    if (p.layer == 0) return true;
    for (TileId o = 0; o < model.tileCount(); ++o) {
      const TilePlace& q = model.place(o);
      // Differences under 2 mean overlap: a tile one row or column off still supports this one, a
      // tile two off does not. Tiles out of play hold nothing up.
      if (q.layer == p.layer - 1 && std::abs(q.row - p.row) < 2 && std::abs(q.column - p.column) < 2 &&
          model.state(o).inPlay && !placed[static_cast<size_t>(o)])
        return false;
    }
    return true;
  };
  // The last set aside is looked at first: among pairs on the same layer it comes first.
  std::vector<size_t> byLastFirst(pairs.size());
  for (size_t k = 0; k < pairs.size(); ++k) byLastFirst[k] = pairs.size() - 1 - k;
  std::vector<size_t> order;
  while (order.size() < pairs.size()) {
    size_t best = pairs.size();
    for (size_t k : byLastFirst) {
      const Pair& a = pairs[k];
      if (a.dealt || !restsOnDealt(a.ids[0]) || !restsOnDealt(a.ids[1])) continue;
      // The strict comparison keeps the first found on a tie. With tops 0, 1, 0 the result is 2,
      // 0, 1.
      if (best == pairs.size() || a.top < pairs[best].top) best = k;
    }
    // The order of setting aside always allows one; should it not, the rest go in that order.
    if (best == pairs.size())
      for (size_t k : byLastFirst)
        if (!pairs[k].dealt) {
          best = k;
          break;
        }
    pairs[best].dealt = true;
    for (TileId t : pairs[best].ids) placed[static_cast<size_t>(t)] = 1;
    order.push_back(best);
  }
  return order;
}

void DealAnimation::begin(const BoardModel& model, const TilesView& tiles, const std::vector<TilesPair>& setAside,
                          float tileHeight) {
  pairs_.clear();
  std::vector<std::array<TileId, 2>> ids;
  for (auto it = setAside.rbegin(); it != setAside.rend(); ++it) {
    const std::array<TileId, 2> pair{tiles.idOf(it->tile1.get()), tiles.idOf(it->tile2.get())};
    // Skipped before either list grows, so pairs_ and ids stay mirror images.
    if (pair[0] == kNoTile || pair[1] == kNoTile) continue;
    Arrival a;
    a.tiles[0] = it->tile1;
    a.tiles[1] = it->tile2;
    pairs_.push_back(a);
    ids.push_back(pair);
  }
  // arrivalOrder takes the pairs in the order they were set aside; pairs_ holds the last first.
  std::reverse(ids.begin(), ids.end());
  order_.clear();
  // Turns a set-aside index into a place in pairs_: of three pairs, 0 becomes 2.
  for (size_t k : arrivalOrder(model, ids)) order_.push_back(pairs_.size() - 1 - k);
  next_ = 0;
  // Each tile's place, then off the table until its pair comes.
  for (Arrival& a : pairs_)
    for (int i = 0; i < 2; ++i)
      if (TileController* t = a.tiles[i].get()) {
        a.at[i] = t->transform().localPosition();
        t->setVisible(false);
      }
  // 20 pairs keep the 0.06 s wait; 80 pairs shorten it to 0.025 s.
  interval_ = pairs_.empty() ? 0 : std::min(kLongestPairInterval, kDealingSeconds / static_cast<float>(pairs_.size()));
  drop_ = kDropHeight * tileHeight;
}

void DealAnimation::land(const Arrival& pair, bool moving) const {
  for (int i = 0; i < 2; ++i) {
    TileController* t = pair.tiles[i].get();
    if (!t) continue;
    const engine::Vec3 to = pair.at[i];
    engine::SceneObject& o = t->gameObject();
    // A drop still running would otherwise go on moving the tile after it is placed.
    engine::Tweens::cancel(o);
    t->setVisible(true);
    t->makeFaceVisible();
    if (!moving) {
      o.transform().setLocalPosition(to);
      continue;
    }
    o.transform().setLocalPosition(to + engine::Vec3{0, drop_, 0});
    engine::Tweens::moveLocal(o, to, kDropSeconds).ease(engine::Ease::OutBack);
  }
}

void DealAnimation::dropDue(double elapsed, const std::function<void(size_t)>& landed) {
  // A loop, so a late frame catches up on several pairs. The small allowance absorbs rounding at
  // the exact moment a pair is due.
  while (next_ < order_.size() && elapsed + 1e-6 >= interval_ * static_cast<float>(next_)) {
    land(pairs_[order_[next_]], true);
    if (landed) landed(next_);
    ++next_;
  }
}

void DealAnimation::landAll() {
  // Pairs already down are simply set again; landed is not called here.
  for (const Arrival& a : pairs_) land(a, false);
  next_ = order_.size();
}

}  // namespace mahjong
