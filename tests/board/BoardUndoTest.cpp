// Undo and redo in the game scene: matches and a reshuffle taken back and done again restore
// exactly the earlier positions (faces, the visibility pass, the free tiles), the tiles fade back
// in, nothing is given back or charged; a new move drops what was undone. And game numbers: the
// same number deals the same faces, another number another deal.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "board/BoardSceneTest.h"
#include "game_screen/HintButton.h"
#include "game_screen/NoMoreMovesDialog.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController2D.h"

using mahjong::BoardPosition;
using mahjong::BoardScreenController;
using mahjong::TileController;
using mahjong::TileId;
using testsupport::BoardSceneTest;
using testsupport::probe;

namespace {

// What a player sees of a position, and what the rules answer on it.
struct Seen {
  BoardPosition position;
  std::vector<std::pair<std::string, int>> faces;  // each tile object's face and picture
  std::vector<bool> shown;                         // each tile object drawn (the visibility pass)
  std::vector<float> alpha;                        // each sprite tile's body alpha
  std::vector<int> freeTiles;                      // the board's movable tiles, by id
  size_t unmatched = 0;
  friend bool operator==(const Seen&, const Seen&) = default;
};

class BoardUndoTest : public BoardSceneTest {
 protected:
  Seen seen() {
    Seen s;
    s.position = board().model().position();
    for (const auto& t : board().allTiles()) {
      s.faces.emplace_back(t->getFaceValue(), t->getFaceValueFrameNumber());
      s.shown.push_back(t->gameObject().activeInHierarchy());
      auto* sprite = dynamic_cast<mahjong::TileController2D*>(t.get());
      s.alpha.push_back(sprite ? sprite->bodyColor().a : 1);
    }
    for (TileController* t : board().tilesView().freeTiles(board().model())) s.freeTiles.push_back(t->indexOnBoard());
    s.unmatched = board().unmatchedTiles().size();
    return s;
  }
  // Matches the first free pair the model walks to, through the pointer, and lets the tiles go.
  void matchAPair() {
    TileId a = mahjong::kNoTile, b = mahjong::kNoTile;
    board().model().forEachFreePair([&](TileId x, TileId y) {
      a = x;
      b = y;
      return true;
    });
    ASSERT_NE(a, mahjong::kNoTile) << "the deal left no free pair";
    pressTile(*board().allTiles()[static_cast<size_t>(a)]);
    pressTile(*board().allTiles()[static_cast<size_t>(b)]);
    ASSERT_TRUE(board().allTiles()[static_cast<size_t>(a)]->isMatched());
    advance(3);
  }
  // Steps frames (letting the solver's thread work in real time) until the board has its answer.
  mahjong::BoardSolver::Verdict awaitVerdict(BoardScreenController& b) {
    for (int k = 0;
         k < 4000 && (probe(b).isSolverBusy() || probe(b).solverVerdict() == mahjong::BoardSolver::Verdict::Unknown);
         ++k) {
      step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return probe(b).solverVerdict();
  }
  void shuffle() {
    probe(board()).onShuffleButtonClicked();
    stepUntilSettled();
    advance(1);
  }
};

}  // namespace

TEST_F(BoardUndoTest, UndoAndRedoAcrossMatchesAndAShuffleRestoreExactlyTheEarlierPositions) {
  auto& b = build(gameBoard(3));
  ASSERT_TRUE(b.isBoardReady());
  auto& shuffles = the<mahjong::ShuffleButton>();
  auto& hints = the<mahjong::HintButton>();
  std::vector<Seen> positions{seen()};
  EXPECT_FALSE(probe(b).canUndo()) << "nothing to take back at the start";
  matchAPair();
  positions.push_back(seen());
  matchAPair();
  positions.push_back(seen());
  shuffle();
  positions.push_back(seen());
  ASSERT_NE(positions[3].position, positions[2].position) << "the reshuffle changed faces";
  matchAPair();
  positions.push_back(seen());
  ASSERT_EQ(probe(b).history().steps().size(), 4u);

  const int start = probe(b).startTimeMilliseconds();
  const int shufflesLeft = b.session().shuffles().left;
  const int hintsLeft = b.session().hints().left;
  const std::string hintShown = hints.textMesh->text;
  const int shuffleShown = unusedIndicators(shuffles);
  for (int k = 3; k >= 0; --k) {
    ASSERT_TRUE(probe(b).canUndo());
    probe(b).undoMove();
    advance(1);
    EXPECT_TRUE(positions[static_cast<size_t>(k)] == seen()) << "undone to position " << k;
  }
  EXPECT_FALSE(probe(b).canUndo());
  for (int k = 1; k <= 4; ++k) {
    ASSERT_TRUE(probe(b).canRedo());
    probe(b).redoMove();
    advance(3);
    EXPECT_TRUE(positions[static_cast<size_t>(k)] == seen()) << "redone to position " << k;
  }
  EXPECT_FALSE(probe(b).canRedo());
  EXPECT_EQ(probe(b).startTimeMilliseconds(), start) << "undo charges no time and gives none back";
  EXPECT_EQ(b.session().shuffles().left, shufflesLeft) << "undoing a shuffle gives no shuffle back";
  EXPECT_EQ(b.session().hints().left, hintsLeft);
  EXPECT_EQ(unusedIndicators(shuffles), shuffleShown);
  EXPECT_EQ(hints.textMesh->text, hintShown);
}

TEST_F(BoardUndoTest, ATileTakenBackFadesInInsteadOfPoppingIn) {
  auto& b = build(gameBoard(3));
  matchAPair();
  const TileId id = probe(b).history().steps()[0].changes[0].tile;
  auto* tile = dynamic_cast<mahjong::TileController2D*>(b.allTiles()[static_cast<size_t>(id)].get());
  ASSERT_NE(tile, nullptr);
  probe(b).undoMove();
  step(2);
  EXPECT_TRUE(tile->gameObject().activeInHierarchy());
  EXPECT_LT(tile->bodyColor().a, 0.9f) << "two frames in, the tile is still fading in";
  advance(1);
  EXPECT_FLOAT_EQ(tile->bodyColor().a, 1.0f);
  EXPECT_FALSE(tile->isMatched());
}

TEST_F(BoardUndoTest, UndoDuringTheMatchSequenceStopsItAndTheTileStaysOnTheBoard) {
  auto& b = build(gameBoard(3));
  TileId a = mahjong::kNoTile, c = mahjong::kNoTile;
  b.model().forEachFreePair([&](TileId x, TileId y) {
    a = x;
    c = y;
    return true;
  });
  pressTile(*b.allTiles()[static_cast<size_t>(a)]);
  pressTile(*b.allTiles()[static_cast<size_t>(c)]);
  step(3);  // the half-way step of the match comes after 0.25 s
  probe(b).undoMove();
  advance(8);  // longer than the whole match sequence
  for (TileId t : {a, c}) {
    EXPECT_TRUE(b.allTiles()[static_cast<size_t>(t)]->gameObject().activeInHierarchy()) << "tile " << t;
    EXPECT_TRUE(b.model().state(t).inPlay);
  }
  EXPECT_EQ(b.unmatchedTiles().size(), 144u);
}

TEST_F(BoardUndoTest, ANewMoveAfterAnUndoDropsTheRedo) {
  auto& b = build(gameBoard(3));
  matchAPair();
  matchAPair();
  probe(b).undoMove();
  advance(1);
  ASSERT_TRUE(probe(b).canRedo());
  matchAPair();
  EXPECT_FALSE(probe(b).canRedo());
  EXPECT_EQ(probe(b).history().steps().size(), 2u);
}

TEST_F(BoardUndoTest, UndoIsAWayOutOfTheNoMoreMovesDialogAndOtherDialogsHoldIt) {
  // Six tiles in a row, only the ends free: a b c b c a. Matching the ends leaves b and c free and
  // unequal, a dead end; undo leaves it.
  auto& b = build(layout(12, 2, {{"101010101010", std::string(12, '0')}}));
  ASSERT_TRUE(b.isBoardReady());
  const char* faces[] = {"a", "b", "c", "b", "c", "a"};
  for (size_t k = 0; k < 6; ++k) setFace(*b.allTiles()[k], faces[k], static_cast<int>(k));
  const Seen start = seen();
  pressTile(*b.allTiles()[0]);
  pressTile(*b.allTiles()[5]);
  advance(3);
  auto& dialog = the<mahjong::NoMoreMovesDialog>();
  ASSERT_TRUE(dialog.IsVisible());
  EXPECT_TRUE(probe(b).canUndo());
  probe(b).undoMove();
  advance(2);
  EXPECT_FALSE(dialog.IsVisible());
  EXPECT_TRUE(start == seen());

  b.dialogs().showMessage("a message");
  advance(1);
  EXPECT_FALSE(probe(b).canRedo()) << "a message dialog holds the board";
  probe(b).redoMove();
  EXPECT_EQ(b.unmatchedTiles().size(), 6u);
}

TEST_F(BoardUndoTest, TheSameGameNumberDealsTheSameFacesAndAnotherNumberAnotherDeal) {
  auto faces = [&](uint32_t number, uint64_t engineSeed) {
    clearScene();
    engine::Random::seed(engineSeed);  // the engine's own draws must not matter to a numbered deal
    play_.gameNumber = number;
    auto& b = build(gameBoard(3));
    EXPECT_EQ(probe(b).gameNumber(), number);
    std::vector<std::pair<std::string, int>> out;
    for (const auto& t : b.allTiles()) out.emplace_back(t->getFaceValue(), t->getFaceValueFrameNumber());
    return out;
  };
  const auto first = faces(31337, 1);
  EXPECT_EQ(faces(31337, 2), first);
  EXPECT_NE(faces(31338, 1), first);
  clearScene();
  engine::Random::seed(5);
  auto& drawn = build(gameBoard(3));
  EXPECT_NE(probe(drawn).gameNumber(), 31338u) << "a number asked for deals one board";
  EXPECT_GE(probe(drawn).gameNumber(), 1u);
  EXPECT_LE(probe(drawn).gameNumber(), BoardScreenController::kDrawnGameNumbers);
}

TEST_F(BoardUndoTest, AfterEachMoveTheSolverSaysWhetherTheBoardCanStillBeCleared) {
  play_.gameNumber = 12;
  auto& b = build(gameBoard(3));
  EXPECT_EQ(probe(b).solverVerdict(), mahjong::BoardSolver::Verdict::Clearable) << "a deal is a way to clear its board";
  matchAPair();
  EXPECT_EQ(awaitVerdict(b), mahjong::BoardSolver::Verdict::Clearable);

  // Two rows, faces set by hand: the upper one, a b c b c a, can never be cleared (its ends go
  // first, then b and c face each other); the lower one, d e e d, still has moves.
  clearScene();
  auto& lost = build(layout(12, 4, {{"101010101010", std::string(12, '0'), "101010100000", std::string(12, '0')}}));
  const char* faces[] = {"a", "b", "c", "b", "c", "a", "d", "e", "e", "d"};
  for (size_t k = 0; k < 10; ++k) setFace(*lost.allTiles()[k], faces[k], static_cast<int>(k));
  pressTile(*lost.allTiles()[6]);
  pressTile(*lost.allTiles()[9]);
  advance(1);
  ASSERT_TRUE(probe(lost).isThereAnyMoreMove()) << "moves are left, so only the solver can tell";
  EXPECT_EQ(awaitVerdict(lost), mahjong::BoardSolver::Verdict::Lost);
  EXPECT_EQ(probe(lost).lastClearableStep(), 0u);
  probe(lost).undoToLastClearablePosition();
  EXPECT_EQ(probe(lost).history().doneCount(), 0u);
  EXPECT_EQ(lost.unmatchedTiles().size(), 10u);
}
