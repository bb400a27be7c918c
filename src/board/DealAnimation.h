// DealAnimation: the pairs a deal found coming onto the table. They come the right way round, in
// the reverse of the order they were set aside (everything a pair rests on was set aside after
// it), and of the pairs whose tiles have everything below them on the table, the lowest first;
// each pair drops into its place with its faces, one after another, the whole deal in two
// seconds at most. The animation is stepped by the caller's frames and clock.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "board/BoardModel.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "tiles/TilesPair.h"

namespace mahjong {

class TilesView;

class DealAnimation {
 public:
  // The time the dealing takes at most, the longest wait between two pairs, each pair's drop.
  static constexpr float kDealingSeconds = 2.0f;
  static constexpr float kLongestPairInterval = 0.06f;
  static constexpr float kDropSeconds = 0.28f;
  static constexpr float kDropHeight = 0.45f;  // in tile heights

  // The order the pairs (in the order they were set aside) come onto the table: their places in
  // that list.
  static std::vector<size_t> arrivalOrder(const BoardModel& model, const std::vector<std::array<TileId, 2>>& setAside);

  // The pairs set aside (tiles of `tiles`) are taken off the table, each tile's place noted.
  void begin(const BoardModel& model, const TilesView& tiles, const std::vector<TilesPair>& setAside, float tileHeight);
  // Drops every pair whose time has come `elapsed` seconds after the start; `landed` is told the
  // count of pairs on the table before each one that drops.
  void dropDue(double elapsed, const std::function<void(size_t)>& landed);
  // Every pair on its place at once.
  void landAll();
  size_t landedCount() const { return next_; }
  bool allLanded() const { return next_ >= order_.size(); }

 private:
  struct Arrival {
    engine::Ref<TileController> tiles[2];
    engine::Vec3 at[2];
  };
  void land(const Arrival& pair, bool moving) const;

  std::vector<Arrival> pairs_;  // the last set aside first
  std::vector<size_t> order_;   // places in pairs_
  size_t next_ = 0;
  float interval_ = 0, drop_ = 0;
};

}  // namespace mahjong
