// The board's model on small boards in memory, without a scene: the free-tile rule and its
// neighbours, cover, the walk over free pairs, the visibility question, and positions.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "board/ModelLayouts.h"
#include "board/OrderedTileSet.h"

using mahjong::BoardModel;
using mahjong::kNoTile;
using mahjong::TileId;
using mahjong::TilePlace;
using testsupport::model;
using testsupport::setFaces;
using testsupport::tile;

TEST(BoardModelTest, ATileIsFreeWhenNothingUnmatchedLiesOnItAndOneLongSideIsOpen) {
  struct Case {
    std::string name;
    int width, height;
    std::vector<std::vector<std::string>> layers;
    TilePlace query;
    std::vector<TilePlace> matched, outOfCells;
    bool free;
  };
  const std::vector<std::vector<std::string>> row = {{"1010100010"}};  // tiles at 0, 2, 4 and 8
  const std::vector<std::vector<std::string>> higherLeft = {{"1000001000", "0010100000", "0000000000"}};
  const std::vector<std::vector<std::string>> lowerLeft = {{"0010100000", "1000000010", "0000000000"}};
  const std::vector<std::vector<std::string>> offsetAbove = {{"1000001000", "0000000000", "0000000000"},
                                                             {"0000000000", "0100001000", "0000000000"}};
  const std::vector<Case> cases = {
      {"nothing beside it", 10, 1, {{"1000000010"}}, {0, 0, 0}, {}, {}, true},
      {"a left neighbour and no right one", 10, 1, row, {0, 0, 8}, {}, {}, true},
      {"neighbours on both sides", 10, 1, row, {0, 0, 2}, {}, {}, false},
      {"the left one set aside", 10, 1, row, {0, 0, 2}, {{0, 0, 0}}, {}, true},
      {"the right one set aside", 10, 1, row, {0, 0, 2}, {{0, 0, 4}}, {}, true},
      {"the right one matched in play", 10, 1, row, {0, 0, 2}, {{0, 0, 4}}, {{0, 0, 4}}, true},
      {"a left neighbour half a tile higher", 10, 3, higherLeft, {0, 1, 2}, {}, {}, false},
      {"a left neighbour half a tile lower", 10, 3, lowerLeft, {0, 0, 2}, {}, {}, false},
      {"the lower left neighbour set aside", 10, 3, lowerLeft, {0, 0, 2}, {{0, 1, 0}}, {}, true},
      {"column 0 is open on the left", 10, 1, row, {0, 0, 0}, {}, {}, true},
      {"the last column is open on the right", 6, 1, {{"001010"}}, {0, 0, 4}, {}, {}, true},
      {"a tile above half a tile off both ways", 10, 3, offsetAbove, {0, 0, 0}, {}, {}, false},
      {"that tile set aside by a deal", 10, 3, offsetAbove, {0, 0, 0}, {{1, 1, 1}}, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // One-row layouts are two cells high: a tile covers two rows.
    auto layers = c.layers;
    if (c.height == 1)
      for (auto& rows : layers) rows.push_back(std::string(static_cast<size_t>(c.width), '0'));
    BoardModel m = model(c.width, c.height == 1 ? 2 : c.height, layers);
    for (const auto& p : c.matched) m.setMatched(tile(m, p.layer, p.row, p.column), true);
    for (const auto& p : c.outOfCells) m.removeFromCells(tile(m, p.layer, p.row, p.column));
    const TileId t = tile(m, c.query.layer, c.query.row, c.query.column);
    ASSERT_NE(t, kNoTile);
    EXPECT_EQ(m.isFree(t), c.free);
  }
}

TEST(BoardModelTest, CoverCountsTheCellsAboveThatHoldATileMatchedOrNot) {
  struct Case {
    const char* name;
    std::vector<std::string> above;  // layer 1, over a tile at (0, 0) of layer 0
    bool covered, hasAbove;
  };
  const std::vector<Case> cases = {
      {"exactly on top", {"100010", "000000", "000000"}, true, true},
      {"half a tile to the right: two cells", {"010010", "000000", "000000"}, false, true},
      {"half a tile off both ways: one cell", {"000010", "010000", "000000"}, false, true},
      {"beside it", {"001010", "000000", "000000"}, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    BoardModel m = model(6, 3, {{"100010", "000000", "000000"}, c.above});
    const TileId bottom = tile(m, 0, 0, 0);
    EXPECT_EQ(m.isCompletelyCoveredAbove(bottom), c.covered);
    EXPECT_EQ(m.hasTilesAbove(bottom), c.hasAbove);
    // Set aside by a deal the tiles above still hold their cells; matched in play they leave them.
    for (TileId t = m.firstTileOfLayer(1); t < m.firstTileOfLayer(2); ++t) m.setMatched(t, true);
    EXPECT_EQ(m.isCompletelyCoveredAbove(bottom), c.covered);
    for (TileId t = m.firstTileOfLayer(1); t < m.firstTileOfLayer(2); ++t) m.removeFromCells(t);
    EXPECT_FALSE(m.hasTilesAbove(bottom));
  }
}

TEST(BoardModelTest, NeighbourListsFollowTheCellsAndASideAtTheEdgeHasNoList) {
  // A tile at column 2 with a neighbour on the left at column 0, filling both left cells, and a
  // tile above covering two of its four cells.
  BoardModel m = model(8, 2, {{"10100000", "00000000"}, {"00010010", "00000000"}});
  const TileId left = tile(m, 0, 0, 0), t = tile(m, 0, 0, 2), above = tile(m, 1, 0, 3);
  const auto l = m.neighbours(t, BoardModel::Side::Left);
  ASSERT_TRUE(l.exists);
  ASSERT_EQ(l.count, 2) << "one tile in both cells is listed twice";
  EXPECT_EQ(l.tiles[0], left);
  EXPECT_EQ(l.tiles[1], left);
  EXPECT_EQ(m.neighbours(t, BoardModel::Side::Right).count, 0);
  EXPECT_TRUE(m.neighbours(t, BoardModel::Side::Right).exists);
  EXPECT_FALSE(m.neighbours(left, BoardModel::Side::Left).exists) << "column 0";
  const auto a = m.neighbours(t, BoardModel::Side::Above);
  EXPECT_EQ(a.count, 2);
  EXPECT_TRUE(a.contains(above));
  EXPECT_FALSE(m.neighbours(above, BoardModel::Side::Above).exists) << "the top layer";
  EXPECT_TRUE(m.isOverlappingY(t, above));
  EXPECT_TRUE(m.isOverlappingY(above, t));
  EXPECT_FALSE(m.isOverlappingY(t, left));
  EXPECT_FALSE(m.isFree(kNoTile)) << "no tile is not free";
}

TEST(BoardModelTest, AMoveNeedsTwoFreeTilesWithEqualFaces) {
  struct Case {
    std::vector<std::string> faces;  // of the tiles at columns 0, 2, 4, 6: the two ends are free
    bool move;
  };
  const std::vector<Case> cases = {
      {{"x", "x", "y", "y"}, false},  // equal pairs, but one tile of each is blocked
      {{"x", "y", "y", "x"}, true},   // the two free ends are equal
      {{"x", "y", "x", "y"}, false},
  };
  for (const auto& c : cases) {
    BoardModel m = model(8, 2, {{"10101010", "00000000"}});
    setFaces(m, c.faces);
    EXPECT_EQ(m.hasFreePair(), c.move) << c.faces[0] << c.faces[1] << c.faces[2] << c.faces[3];
  }
  // Two equal tiles, one on the other: only the upper one is free.
  BoardModel stacked = model(2, 2, {{"10", "00"}, {"10", "00"}});
  setFaces(stacked, {"x", "x"});
  EXPECT_FALSE(stacked.hasFreePair());
  EXPECT_TRUE(stacked.isOverlappingY(0, 1));
}

TEST(BoardModelTest, TheFreePairWalkGoesInListOrderAndMayStartFurtherOnWithLaterPartnersOnly) {
  // Six tiles in a row, apart: all free. Faces a, b, a, a, b, c.
  BoardModel m = model(24, 2, {{"100010001000100010001000", std::string(24, '0')}});
  setFaces(m, {"a", "b", "a", "a", "b", "c"});
  auto walk = [&](int startAt) {
    std::vector<std::pair<TileId, TileId>> pairs;
    m.forEachFreePair(
        [&](TileId x, TileId y) {
          pairs.emplace_back(x, y);
          return false;
        },
        startAt);
    return pairs;
  };
  using P = std::vector<std::pair<TileId, TileId>>;
  EXPECT_EQ(walk(0), (P{{0, 2}, {0, 3}, {1, 4}, {2, 3}}));
  EXPECT_EQ(walk(2), (P{{2, 3}, {0, 2}, {0, 3}, {1, 4}})) << "from the third tile on, then round from the first";
  EXPECT_EQ(walk(3), walk(0)) << "the tiles from the fourth on have no partner after them";
  // Tiles out of play take no part.
  m.setInPlay(3, false);
  EXPECT_EQ(walk(0), (P{{0, 2}, {1, 4}}));
}

TEST(BoardModelTest, ATileIsHiddenOnlyWhenEveryCellAroundAndAboveIsTaken) {
  // Three by three tiles on each of two layers. The rule looks left, right, below and up (not at
  // the row above), so of the bottom layer the middle tile and the one above it are hidden; the
  // tiles in the first or last column or the last row never are.
  const std::vector<std::string> block = {"101010", "000000", "101010", "000000", "101010", "000000"};
  BoardModel m = model(6, 6, {block, block});
  const TileId middle = tile(m, 0, 2, 2), topMiddle = tile(m, 0, 0, 2);
  EXPECT_TRUE(m.isCompletelyEnclosed(middle, 15));
  EXPECT_FALSE(m.isCompletelyEnclosed(middle, 1)) << "layers from the limit up are not looked at";
  for (TileId t = 0; t < m.firstTileOfLayer(2); ++t)
    EXPECT_EQ(m.isCompletelyEnclosed(t, 15), t == middle || t == topMiddle) << "tile " << t;
  m.removeFromCells(tile(m, 1, 4, 4));  // the overhang below right, on the layer above
  EXPECT_FALSE(m.isCompletelyEnclosed(middle, 15));
}

TEST(BoardModelTest, APositionCopiesComparesAndHashesAndPutsTheBoardBackWhereItWas) {
  BoardModel m = model(8, 2, {{"10101010", "00000000"}});
  setFaces(m, {"x", "y", "y", "x"});
  const mahjong::BoardPosition before = m.position();
  BoardModel copy = m;
  copy.setMatched(0, true);
  copy.removeFromCells(0);
  copy.setInPlay(0, false);
  EXPECT_EQ(m.position(), before) << "a copy is a value of its own";
  EXPECT_NE(copy.position(), before);
  EXPECT_NE(copy.position().hash(), before.hash());
  EXPECT_TRUE(copy.isFree(1)) << "its left neighbour is gone";
  EXPECT_FALSE(m.isFree(1));
  EXPECT_EQ(copy.inPlayCount(), 3);
  copy.setPosition(before);
  EXPECT_EQ(copy.position(), before);
  EXPECT_EQ(copy.position().hash(), before.hash());
  EXPECT_FALSE(copy.isFree(1));
  EXPECT_EQ(copy.inPlayCount(), 4);
  EXPECT_TRUE(copy.hasFreePair());
  // Faces are interned: the same value is the same id, and the empty value is every tile's first.
  EXPECT_EQ(m.faceId("x"), m.state(0).face);
  EXPECT_EQ(m.faceValue(m.state(2).face), "y");
  EXPECT_EQ(model(4, 2, {{"1010", "0000"}}).state(0).face, m.faceId(""));
}

TEST(BoardModelTest, TheOrderedSetFindsItsKthMemberAsASortedSetWould) {
  std::mt19937 random(7);
  mahjong::OrderedTileSet set;
  std::set<TileId> reference;
  set.reset(300);
  for (int step = 0; step < 3000; ++step) {
    const auto t = static_cast<TileId>(random() % 300);
    const bool member = random() % 3 != 0;
    set.set(t, member);
    if (member) {
      reference.insert(t);
    } else {
      reference.erase(t);
    }
    ASSERT_EQ(set.size(), static_cast<int>(reference.size()));
    if (reference.empty()) continue;
    const int k = static_cast<int>(random() % reference.size());
    ASSERT_EQ(set.at(k), *std::next(reference.begin(), k)) << "step " << step;
  }
  EXPECT_EQ(set.at(set.size()), kNoTile);
  EXPECT_EQ(set.at(-1), kNoTile);
}
