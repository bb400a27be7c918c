// The steps of a game on the model alone: undo and redo put exactly the earlier and later
// positions back, a new step drops what was undone, and steps that change nothing are not kept.
#include <gtest/gtest.h>

#include "board/ModelLayouts.h"
#include "board/MoveHistory.h"

using mahjong::BoardModel;
using mahjong::BoardPosition;
using mahjong::MoveHistory;
using mahjong::TileId;
using testsupport::model;
using testsupport::setFaces;

namespace {
// A match as play makes it: both tiles matched, out of their cells and out of play.
MoveHistory::Step match(BoardModel& m, TileId a, TileId b) {
  const BoardPosition before = m.position();
  for (TileId t : {a, b}) {
    m.setMatched(t, true);
    m.removeFromCells(t);
    m.setInPlay(t, false);
  }
  return MoveHistory::difference(MoveHistory::Kind::Match, before, m.position());
}
}  // namespace

TEST(MoveHistoryTest, UndoAndRedoWalkBackAndForthThroughExactlyTheSamePositions) {
  // Four tiles in a row on one layer.
  BoardModel m = model(8, 2, {{"10101010", "00000000"}});
  setFaces(m, {"a", "a", "b", "b"});
  MoveHistory h;
  std::vector<BoardPosition> seen{m.position()};
  h.record(match(m, 0, 1));
  seen.push_back(m.position());
  // A reshuffle: the two faces left swap pictures.
  const BoardPosition beforeShuffle = m.position();
  m.setFace(2, m.faceId("b"), 9);
  m.setFace(3, m.faceId("b"), 8);
  h.record(MoveHistory::difference(MoveHistory::Kind::Shuffle, beforeShuffle, m.position()));
  seen.push_back(m.position());
  h.record(match(m, 2, 3));
  seen.push_back(m.position());
  ASSERT_EQ(h.steps().size(), 3u);
  EXPECT_EQ(h.steps()[0].changes.size(), 2u);
  EXPECT_EQ(h.steps()[1].kind, MoveHistory::Kind::Shuffle);
  EXPECT_EQ(h.shufflesDone(), 1);
  EXPECT_EQ(m.inPlayCount(), 0);

  for (int k = 2; k >= 0; --k) {
    ASSERT_NE(h.undo(m), nullptr);
    EXPECT_EQ(m.position(), seen[static_cast<size_t>(k)]) << "after undoing to step " << k;
  }
  EXPECT_EQ(m.inPlayCount(), 4) << "the count of tiles in play follows the states put back";
  EXPECT_TRUE(m.isFree(0));
  EXPECT_EQ(h.undo(m), nullptr) << "nothing before the start";
  EXPECT_EQ(h.shufflesDone(), 0);
  for (int k = 1; k <= 3; ++k) {
    ASSERT_NE(h.redo(m), nullptr);
    EXPECT_EQ(m.position(), seen[static_cast<size_t>(k)]) << "after redoing to step " << k;
  }
  EXPECT_EQ(h.redo(m), nullptr) << "nothing after the last step";
}

TEST(MoveHistoryTest, ANewStepDropsTheStepsUndoneAndAnEmptyStepIsNotKept) {
  BoardModel m = model(8, 2, {{"10101010", "00000000"}});
  setFaces(m, {"a", "a", "a", "a"});
  MoveHistory h;
  h.record(match(m, 0, 1));
  h.record(match(m, 2, 3));
  h.undo(m);
  h.undo(m);
  ASSERT_TRUE(h.canRedo());
  h.record(match(m, 0, 3));
  EXPECT_FALSE(h.canRedo());
  EXPECT_EQ(h.steps().size(), 1u);
  EXPECT_EQ(h.steps()[0].changes[1].tile, 3);
  h.record(MoveHistory::difference(MoveHistory::Kind::Shuffle, m.position(), m.position()));
  EXPECT_EQ(h.steps().size(), 1u) << "a step that changed nothing";
  EXPECT_TRUE(h.canUndo());
}

TEST(MoveHistoryTest, AHistoryReadBackMustHaveItsDoneCountInsideIt) {
  MoveHistory h;
  std::vector<MoveHistory::Step> steps(2, MoveHistory::Step{MoveHistory::Kind::Match, {{0, {}, {}}}});
  EXPECT_FALSE(h.assign(steps, 3));
  EXPECT_FALSE(h.canUndo());
  EXPECT_TRUE(h.assign(steps, 1));
  EXPECT_TRUE(h.canUndo());
  EXPECT_TRUE(h.canRedo());
}
