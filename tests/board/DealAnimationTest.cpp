// The order a deal's pairs come onto the table, on small boards in memory without a scene: the
// last set aside first, and of those whose tiles have everything below them on the table, the
// lowest; a pair that can never rest on the table comes in the order it was set aside.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/DealAnimation.h"
#include "board/ModelLayouts.h"

using mahjong::DealAnimation;
using mahjong::TileId;
using testsupport::model;
using testsupport::tile;

TEST(DealAnimationTest, PairsComeLastSetAsideFirstAndTheLowestFirstOnceWhatTheyRestOnIsThere) {
  // Six tiles on the table and two on them, over the first and the last.
  const mahjong::BoardModel m =
      model(12, 2, {{"101010101010", std::string(12, '0')}, {"100000000010", std::string(12, '0')}});
  auto low = [&](int column) { return tile(m, 0, 0, column); };
  auto high = [&](int column) { return tile(m, 1, 0, column); };
  struct Case {
    std::string name;
    std::vector<std::array<TileId, 2>> setAside;
    std::vector<size_t> order;
  };
  const std::vector<Case> cases = {
      {"nothing to deal", {}, {}},
      {"the upper pair set aside first comes last",
       {{high(0), high(10)}, {low(0), low(10)}, {low(2), low(8)}, {low(4), low(6)}},
       {3, 2, 1, 0}},
      // Taken back to front, the pair with a tile on the second layer would come before a pair
      // lying on the table; the lower pair comes first, once the upper one has nothing to rest on.
      {"a lower pair comes before an upper one set aside after it",
       {{high(0), low(4)}, {low(0), low(10)}, {high(10), low(6)}, {low(2), low(8)}},
       {3, 1, 2, 0}},
      {"two upper pairs ready at once come last set aside first",
       {{high(0), low(4)}, {high(10), low(6)}, {low(0), low(10)}, {low(2), low(8)}},
       {3, 2, 1, 0}},
      // The tiles under them are in play but in no pair: they never come, so the pair still does.
      {"a pair resting on tiles that never come still comes", {{high(0), high(10)}}, {0}},
  };
  for (const Case& c : cases) {
    for (const auto& pair : c.setAside) ASSERT_NE(pair[0], mahjong::kNoTile) << c.name;
    EXPECT_EQ(DealAnimation::arrivalOrder(m, c.setAside), c.order) << c.name;
  }
}
