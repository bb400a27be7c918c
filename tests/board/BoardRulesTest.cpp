// The free-tile rules on small boards: a tile is free when nothing unmatched lies on it and one
// long side is open.
#include <gtest/gtest.h>

#include "board/BoardSceneTest.h"
#include "support/BoardScreenProbe.h"

using mahjong::TileController;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {
class BoardRulesTest : public BoardSceneTest {
 protected:
  // Clears every flag the deal left, so each case starts from the board as built.
  void unmatchAll() {
    for (const auto& t : board().allTiles()) setAside(*t, false);
  }
};
}  // namespace

TEST_F(BoardRulesTest, FreeDependsOnWhatLiesAboveAndOnEitherLongSide) {
  // Layer 0: a row of three tiles; layer 1: one tile exactly on the left one.
  auto& b = build(layout(16, 4,
                         {{"1010100000000000", "0000000000000000", "0000000000000000", "0000000000000000"},
                          {"1000000000000000", "0000000000000000", "0000000000000000", "0000000000000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  unmatchAll();
  TileController* left = tileAt(0, 0, 0);
  TileController* middle = tileAt(0, 0, 2);
  TileController* right = tileAt(0, 0, 4);
  TileController* onLeft = tileAt(1, 0, 0);
  ASSERT_TRUE(left && middle && right && onLeft);
  EXPECT_TRUE(probe(b).canTileBeMoved(onLeft)) << "a top-layer tile with nothing beside it";
  EXPECT_FALSE(probe(b).canTileBeMoved(left)) << "a tile lies on it";
  EXPECT_FALSE(probe(b).canTileBeMoved(middle)) << "neighbours on both sides";
  EXPECT_TRUE(probe(b).canTileBeMoved(right)) << "a left neighbour and no right one";
  setAside(*right);
  EXPECT_TRUE(probe(b).canTileBeMoved(middle))
      << "a side whose neighbours are all set aside is open, during a deal too";
  setAside(*onLeft);
  EXPECT_TRUE(probe(b).canTileBeMoved(left)) << "the tile above is set aside";
  EXPECT_TRUE(probe(b).isCompletelyCoveredAbove(left)) << "a tile exactly on top covers all four cells";
  EXPECT_FALSE(probe(b).isCompletelyCoveredAbove(middle));
}

TEST_F(BoardRulesTest, HalfTileNeighboursBlockAndCoverAndColumnsAtTheEdgesAreOpen) {
  // Layer 0: tiles at columns 0, 2 (half a tile lower) and 4; column 4 = width - 2 is the last a
  // tile can stand in. Layer 1: a tile half a tile off in both directions over the tile at column 0.
  auto& b = build(layout(6, 4, {{"100010", "001000", "000000", "000000"}, {"000000", "010000", "000000", "000000"}}));
  ASSERT_TRUE(b.isBoardReady()) << (probe(b).constructionError() ? probe(b).constructionError()->message : "");
  unmatchAll();
  TileController* first = tileAt(0, 0, 0);
  TileController* lower = tileAt(0, 1, 2);
  TileController* last = tileAt(0, 0, 4);
  TileController* offset = tileAt(1, 1, 1);
  ASSERT_TRUE(first && lower && last && offset);
  EXPECT_FALSE(probe(b).canTileBeMoved(first)) << "one cell of four covered is still covered";
  EXPECT_FALSE(probe(b).isCompletelyCoveredAbove(first));
  EXPECT_FALSE(probe(b).canTileBeMoved(lower)) << "a tile half a tile higher on each side blocks it";
  EXPECT_TRUE(probe(b).canTileBeMoved(last)) << "the last column is always open on the right";
  EXPECT_TRUE(probe(b).isOverlappingY(first, offset));
  EXPECT_TRUE(probe(b).isOverlappingY(offset, first));
  EXPECT_FALSE(probe(b).isOverlappingY(first, last));
}

TEST_F(BoardRulesTest, CompletelyCoveredCountsOccupiedCellsWhateverTheirFlags) {
  auto& b = build(layout(
      4, 4, {{"1000", "0000", "0000", "0000"}, {"1010", "0000", "1010", "0000"}, {"1000", "0000", "0000", "0000"}}));
  ASSERT_TRUE(b.isBoardReady());
  unmatchAll();
  // Layer 1 has four tiles, but only the one at (0,0) lies on the tile below, on all four cells.
  TileController* bottom = tileAt(0, 0, 0);
  EXPECT_TRUE(probe(b).isCompletelyCoveredAbove(bottom));
  for (const auto& t : b.allTiles())
    if (t->getLayerIndex() == 1) setAside(*t);
  EXPECT_TRUE(probe(b).isCompletelyCoveredAbove(bottom)) << "set aside, still in the cells";
}

TEST_F(BoardRulesTest, ThreeOfFourCellsAboveIsNotCompletelyCovered) {
  // The tile above sits half a tile to the right: it covers two of the four cells.
  auto& b = build(layout(8, 2, {{"10001010", "00000000"}, {"01000000", "00000000"}}));
  ASSERT_TRUE(b.isBoardReady());
  unmatchAll();
  EXPECT_FALSE(probe(b).isCompletelyCoveredAbove(tileAt(0, 0, 0)));
  EXPECT_FALSE(probe(b).canTileBeMoved(tileAt(0, 0, 0)));
}

TEST_F(BoardRulesTest, TwoEqualTilesOneOnTheOtherAreNoMove) {
  auto& b = build(layout(4, 2, {{"1010", "0000"}, {"1010", "0000"}}));
  ASSERT_TRUE(b.isBoardReady());
  unmatchAll();
  TileController* low = tileAt(0, 0, 0);
  TileController* high = tileAt(1, 0, 0);
  TileController* otherLow = tileAt(0, 0, 2);
  TileController* otherHigh = tileAt(1, 0, 2);
  setFace(*low, "dots1", 0);
  setFace(*high, "dots1", 0);
  setFace(*otherLow, "dots2", 1);
  setFace(*otherHigh, "dots3", 2);
  EXPECT_FALSE(probe(b).isThereAnyMoreMove());
  EXPECT_TRUE(probe(b).isOverlappingY(low, high));
  setFace(*otherHigh, "dots1", 0);
  EXPECT_TRUE(probe(b).isThereAnyMoreMove()) << "the two upper tiles are free and equal";
  EXPECT_EQ(b.tilesView().freeTiles(b.model()).size(), 2u);
}
