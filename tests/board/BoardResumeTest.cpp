// The game in progress: a game killed after some moves (a reshuffle and an undo among them) is
// carried on in exactly its position, with its history, clock, hints and shuffles; a saved game
// that no longer fits its board is dropped with a log line and the board starts fresh; a win
// drops it; a board started without asking to carry on deals anew.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardSceneTest.h"
#include "content/AutoplayDemo.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "tiles/TileController.h"
#include "util/GameInProgress.h"

using mahjong::BoardScreenController;
using mahjong::GameInProgress;
using mahjong::TileId;
using testsupport::BoardSceneTest;

namespace {

class BoardResumeTest : public BoardSceneTest {
 protected:
  void matchAPair() {
    TileId a = mahjong::kNoTile, b = mahjong::kNoTile;
    board().model().forEachFreePair([&](TileId x, TileId y) {
      a = x;
      b = y;
      return true;
    });
    ASSERT_NE(a, mahjong::kNoTile);
    pressTile(*board().allTiles()[static_cast<size_t>(a)]);
    pressTile(*board().allTiles()[static_cast<size_t>(b)]);
    advance(3);
  }
  // The process dies: the scene goes without any of its leaving steps, and the store holds what
  // was flushed (every move flushes), which is what the next run reads.
  void kill() {
    const engine::KeyValueStore::Entries flushed = store().entries();
    clearScene();
    store().deleteAll();
    for (const auto& [key, e] : flushed) {
      if (e.type == engine::KeyValueStore::Type::Int) store().setInt(key, e.i);
      if (e.type == engine::KeyValueStore::Type::Float) store().setFloat(key, e.f);
      if (e.type == engine::KeyValueStore::Type::String) store().setString(key, e.s);
    }
  }
  std::vector<std::pair<std::string, int>> faces() {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& t : board().allTiles()) out.emplace_back(t->getFaceValue(), t->getFaceValueFrameNumber());
    return out;
  }
  std::vector<bool> shown() {
    std::vector<bool> out;
    for (const auto& t : board().allTiles()) out.push_back(t->gameObject().activeInHierarchy());
    return out;
  }
};

}  // namespace

TEST_F(BoardResumeTest, AKilledGameCarriesOnInItsPositionWithItsHistoryClockHintsAndShuffles) {
  play_.gameNumber = 4242;
  auto& b = build(gameBoard(3));
  matchAPair();
  matchAPair();
  b.onShuffleButtonClicked();
  stepUntilSettled();
  matchAPair();
  b.onHintButtonClicked();
  matchAPair();
  b.undoMove();
  advance(2);
  ASSERT_TRUE(b.canRedo());
  const auto position = b.model().position();
  const auto steps = b.history().steps();
  const size_t done = b.history().doneCount();
  const auto facesBefore = faces();
  const auto shownBefore = shown();
  // The clock as the last move wrote it: a kill loses the time since.
  const int clock = store().getInt(GameInProgress::kClock);
  EXPECT_GT(clock, 120000) << "the reshuffle's penalty is in it";
  const int hints = b.session().hints().left;
  const int shuffles = b.session().shuffles().left;
  ASSERT_EQ(hints, 2);
  ASSERT_EQ(shuffles, 1);
  ASSERT_TRUE(GameInProgress::existsFor(3));

  kill();
  play_.resume = true;
  auto& again = build(gameBoard(3));
  ASSERT_TRUE(again.isBoardReady());
  ASSERT_TRUE(again.wasResumed());
  advance(1);
  EXPECT_EQ(again.gameNumber(), 4242u);
  EXPECT_EQ(again.model().position(), position);
  EXPECT_EQ(faces(), facesBefore);
  EXPECT_EQ(shown(), shownBefore);
  EXPECT_EQ(again.history().steps(), steps);
  EXPECT_EQ(again.history().doneCount(), done);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u - 2 * 3);
  EXPECT_EQ(again.session().hints().left, hints);
  EXPECT_EQ(again.session().shuffles().left, shuffles);
  EXPECT_EQ(the<mahjong::HintButton>().textMesh->text, std::to_string(hints)) << "the button shows the count";
  EXPECT_EQ(unusedIndicators(the<mahjong::ShuffleButton>()), shuffles);
  again.UpdateTime();
  EXPECT_GE(again.gameLengthMilliseconds(), clock) << "the clock goes on from where it was";
  EXPECT_LT(again.gameLengthMilliseconds(), clock + 5000);
  // The history works on: redo, and undo back past the reshuffle.
  again.redoMove();
  advance(3);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u - 2 * 4);
  while (again.canUndo()) again.undoMove();
  advance(2);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u);
  EXPECT_EQ(again.history().doneCount(), 0u);
}

TEST_F(BoardResumeTest, ASavedGameThatNoLongerFitsItsBoardIsDroppedWithALogLineAndTheBoardStartsFresh) {
  struct Case {
    const char* what;
    std::function<void(engine::KeyValueStore&)> damage;
    int board;  // the board built to carry on
  };
  const Case cases[] = {
      {"the position is not one", [](auto& s) { s.setString(GameInProgress::kPosition, "garbage"); }, 3},
      {"a tile state is cut",
       [](auto& s) {
         std::string p = s.getString(GameInProgress::kPosition);
         s.setString(GameInProgress::kPosition, p.substr(0, p.size() - 4));
       },
       3},
      {"a step is damaged", [](auto& s) { s.setString(GameInProgress::stepKey(0), "match 0:x:y"); }, 3},
      {"more steps done than kept", [](auto& s) { s.setInt(GameInProgress::kDone, 9); }, 3},
      {"a step that does not lead to the position",
       [](auto& s) { s.setString(GameInProgress::stepKey(0), "match 5:0.1.6:0.1.1 6:0.1.6:0.1.1"); }, 3},
      {"the layout has changed", [](auto& s) { s.setString(GameInProgress::kLayout, "0000000000000000"); }, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearScene();
    store().deleteAll();
    auto& b = build(gameBoard(c.board));
    matchAPair();
    ASSERT_EQ(b.history().doneCount(), 1u);
    kill();
    c.damage(store());
    log_.clear();
    play_.resume = true;
    auto& fresh = build(gameBoard(c.board));
    ASSERT_TRUE(fresh.isBoardReady());
    EXPECT_FALSE(fresh.wasResumed());
    EXPECT_TRUE(log_.contains("does not fit board 3 any more")) << c.what;
    EXPECT_EQ(fresh.unmatchedTiles().size(), 144u);
    EXPECT_EQ(fresh.history().doneCount(), 0u);
    EXPECT_EQ(store().getInt(GameInProgress::kSteps), 0) << "the fresh deal is the game in progress now";
  }
}

TEST_F(BoardResumeTest, ABoardStartedWithoutAskingDealsAnewAndAGameOfAnotherBoardIsNotLaidOnIt) {
  play_.gameNumber = 99;
  auto& b = build(gameBoard(3));
  matchAPair();
  (void)b;
  kill();
  auto& anew = build(gameBoard(3));
  EXPECT_FALSE(anew.wasResumed());
  EXPECT_EQ(anew.unmatchedTiles().size(), 144u);
  EXPECT_NE(anew.gameNumber(), 99u);
  matchAPair();
  kill();
  play_.resume = true;
  auto& other = build(gameBoard(4), 4);
  EXPECT_FALSE(other.wasResumed());
  EXPECT_EQ(other.history().doneCount(), 0u);
  EXPECT_TRUE(GameInProgress::existsFor(4)) << "the new board's game replaced the other one";
}

// The process is killed in the moments after the last pair is pressed (the tiles' leaving
// animation takes a quarter of a second): whatever moment it was, the next start knows the game
// was won, and never carries on an empty board with the clock running.
TEST_F(BoardResumeTest, AKillAtAnyMomentAfterTheLastPairGivesAWinOnTheNextStart) {
  const std::string row = layout(10, 2, {{"1010001010", "0000000000"}});
  for (const double after : {0.0, 0.05, 0.12, 0.2, 0.3, 1.0}) {
    SCOPED_TRACE(after);
    clearScene();
    store().deleteAll();
    auto& b = build(row);
    advance(5.0);
    matchAPair();
    TileId x = mahjong::kNoTile, y = mahjong::kNoTile;
    b.model().forEachFreePair([&](TileId p, TileId q) {
      x = p;
      y = q;
      return true;
    });
    ASSERT_NE(x, mahjong::kNoTile);
    pressTile(*b.allTiles()[static_cast<size_t>(x)]);
    pressTile(*b.allTiles()[static_cast<size_t>(y)]);
    if (after > 0) advance(after);
    kill();
    EXPECT_EQ(store().getInt("level3wins"), 1) << "the win is in the store the moment the last pair leaves";
    EXPECT_FALSE(GameInProgress::existsFor(3)) << "a won game is no longer in progress";
    play_.resume = true;
    auto& again = build(row);
    EXPECT_FALSE(again.wasResumed() && !again.isGameOver()) << "no empty board carried on";
    EXPECT_EQ(store().getInt("level3wins"), 1) << "the win is counted once";
  }
}

// A save left by an earlier version that was killed while the last pair left: every tile is out
// of play and no win was recorded. Carrying it on is the win.
TEST_F(BoardResumeTest, ARestoredPositionWithNoTilesInPlayIsAWin) {
  const std::string row = layout(10, 2, {{"1010001010", "0000000000"}});
  auto& b = build(row);
  matchAPair();
  kill();
  // The save as the old game left it: the position with every tile gone, the win not recorded.
  (void)b;
  std::string position = store().getString(GameInProgress::kPosition);
  // Every tile's flags to 0 (matched bit kept, out of its cells, out of play) in the text.
  const size_t states = position.find("states=");
  ASSERT_NE(states, std::string::npos);
  std::string rewritten = position.substr(0, states + 7);
  std::string rest = position.substr(states + 7);
  size_t start = 0;
  while (start < rest.size()) {
    size_t end = rest.find(' ', start);
    if (end == std::string::npos) end = rest.size();
    std::string state = rest.substr(start, end - start);
    state = state.substr(0, state.rfind('.')) + ".1";
    rewritten += (start ? " " : "") + state;
    start = end + 1;
  }
  store().setString(GameInProgress::kPosition, rewritten);
  store().setInt(GameInProgress::kSteps, 0);
  store().setInt(GameInProgress::kDone, 0);
  ASSERT_EQ(store().getInt("level3wins"), 0);
  play_.resume = true;
  auto& again = build(row);
  advance(2.0);
  EXPECT_TRUE(again.isGameOver());
  EXPECT_EQ(store().getInt("level3wins"), 1);
  EXPECT_FALSE(GameInProgress::existsFor(3));
  EXPECT_TRUE(the<mahjong::EndLevelDialogController>().IsVisible());
}

// The autoplay demo plays a game carried on too (there is no deal to follow: it finds its own way),
// through the pointer as it plays a fresh deal.
TEST_F(BoardResumeTest, TheAutoplayDemoPlaysOnAfterContinue) {
  play_.gameNumber = 77;
  build(gameBoard(3));
  matchAPair();
  kill();
  play_.resume = true;
  auto& again = build(gameBoard(3));
  ASSERT_TRUE(again.wasResumed());
  ASSERT_TRUE(again.pairs().empty()) << "a game carried on has no deal's pairs";
  {
    engine::Scene::BuildScope scope(scene());
    scene().createObject("Autoplay").addComponent<mahjong::content::AutoplayDemo>();
  }
  advance(12);
  EXPECT_GE(again.history().doneCount(), 4u) << "the demo went on matching pairs";
  EXPECT_TRUE(log_.contains("AutoplayDemo plans the game carried on: clearable"));
}
