// The game in progress: a game killed after some moves (a reshuffle and an undo among them) is
// carried on in exactly its position, with its history, clock, hints and shuffles; a saved game
// that no longer fits its board is dropped with a log line and the board starts fresh; a win
// drops it; a board started without asking to carry on deals anew.
#include <gtest/gtest.h>

#include <functional>

#include "board/BoardSceneTest.h"
#include "board/SavedPosition.h"
#include "content/AutoplayDemo.h"
#include "game_screen/EndLevelDialogController.h"
#include "game_screen/HintButton.h"
#include "game_screen/ShuffleButton.h"
#include "platform/core/Scene.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController.h"
#include "util/GameInProgress.h"

using mahjong::BoardScreenController;
using mahjong::GameInProgress;
using mahjong::TileId;
using testsupport::BoardSceneTest;
using testsupport::probe;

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
  probe(b).onShuffleButtonClicked();
  stepUntilSettled();
  matchAPair();
  probe(b).onHintButtonClicked();
  matchAPair();
  probe(b).undoMove();
  advance(2);
  ASSERT_TRUE(probe(b).canRedo());
  const auto position = b.model().position();
  const auto steps = probe(b).history().steps();
  const size_t done = probe(b).history().doneCount();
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
  ASSERT_TRUE(probe(again).wasResumed());
  advance(1);
  EXPECT_EQ(probe(again).gameNumber(), 4242u);
  EXPECT_EQ(again.model().position(), position);
  EXPECT_EQ(faces(), facesBefore);
  EXPECT_EQ(shown(), shownBefore);
  EXPECT_EQ(probe(again).history().steps(), steps);
  EXPECT_EQ(probe(again).history().doneCount(), done);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u - 2 * 3);
  EXPECT_EQ(again.session().hints().left, hints);
  EXPECT_EQ(again.session().shuffles().left, shuffles);
  EXPECT_EQ(the<mahjong::HintButton>().textMesh->text, std::to_string(hints)) << "the button shows the count";
  EXPECT_EQ(unusedIndicators(the<mahjong::ShuffleButton>()), shuffles);
  probe(again).UpdateTime();
  EXPECT_GE(probe(again).gameLengthMilliseconds(), clock) << "the clock goes on from where it was";
  EXPECT_LT(probe(again).gameLengthMilliseconds(), clock + 5000);
  // The history works on: redo, and undo back past the reshuffle.
  probe(again).redoMove();
  advance(3);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u - 2 * 4);
  while (probe(again).canUndo()) probe(again).undoMove();
  advance(2);
  EXPECT_EQ(again.unmatchedTiles().size(), 144u);
  EXPECT_EQ(probe(again).history().doneCount(), 0u);
}

namespace {

// The saved position with one tile's state replaced (by its place in the states).
std::string withState(std::string position, int tile, const std::string& state) {
  size_t at = position.find("states=") + 7;
  for (int k = 0; k < tile; ++k) at = position.find(' ', at) + 1;
  const size_t end = position.find(' ', at);
  return position.replace(at, end == std::string::npos ? std::string::npos : end - at, state);
}

// The states of the saved position, each as written.
std::vector<std::string> statesOf(const std::string& position) {
  std::vector<std::string> out;
  size_t at = position.find("states=") + 7;
  for (;;) {
    const size_t end = position.find(' ', at);
    out.push_back(position.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) return out;
    at = end + 1;
  }
}

}  // namespace

TEST_F(BoardResumeTest, ASavedGameThatNoLongerFitsItsBoardIsDroppedWithALogLineAndTheBoardStartsFresh) {
  struct Case {
    const char* what;
    std::function<void(engine::KeyValueStore&)> damage;
    const char* reason;  // in the log line that drops it
  };
  // Each game below has matched two pairs and taken the second back: one step done, one to redo.
  const Case cases[] = {
      {"the position is not one", [](auto& s) { s.setString(GameInProgress::kPosition, "garbage"); },
       "not a saved position"},
      {"a tile state is cut",
       [](auto& s) {
         std::string p = s.getString(GameInProgress::kPosition);
         s.setString(GameInProgress::kPosition, p.substr(0, p.size() - 4));
       },
       "tile 143"},
      {"a step is damaged", [](auto& s) { s.setString(GameInProgress::stepKey(0), "match 0:x:y"); }, "step 0"},
      {"more steps done than kept", [](auto& s) { s.setInt(GameInProgress::kDone, 9); }, "count of steps"},
      {"a step that does not lead to the position",
       [](auto& s) { s.setString(GameInProgress::stepKey(0), "match 5:0.1.6:0.1.1 6:0.1.6:0.1.1"); }, "step 0"},
      {"the layout has changed", [](auto& s) { s.setString(GameInProgress::kLayout, "0000000000000000"); },
       "layout has changed"},
      // Hostile values: each is refused before any memory or time is spent on it.
      {"a count of steps no game can have", [](auto& s) { s.setInt(GameInProgress::kSteps, 2147483647); },
       "more steps than a game of this board can have"},
      {"a hundred million steps", [](auto& s) { s.setInt(GameInProgress::kSteps, 100000000); },
       "more steps than a game of this board can have"},
      {"a clock about to overflow", [](auto& s) { s.setInt(GameInProgress::kClock, 2147483000); },
       "its clock 2147483000 ms is out of range"},
      {"a clock before the start", [](auto& s) { s.setInt(GameInProgress::kClock, -5); },
       "its clock -5 ms is out of range"},
      {"a face list of 200,000 values",
       [](auto& s) {
         std::string p = s.getString(GameInProgress::kPosition);
         std::string more;
         for (int k = 0; k < 200000; ++k) more += ",x" + std::to_string(k);
         s.setString(GameInProgress::kPosition, p.insert(p.find(" states="), more));
       },
       "the face list has"},
      {"a redo step that brings back 30 matched tiles",
       [](auto& s) {
         const auto states = statesOf(s.getString(GameInProgress::kPosition));
         std::string step = "match";
         for (int t = 0, n = 0; n < 30; ++t)
           if (states[static_cast<size_t>(t)].ends_with(".6")) {
             const std::string& st = states[static_cast<size_t>(t)];
             step += " " + std::to_string(t) + ":" + st + ":" + st.substr(0, st.size() - 1) + "1";
             ++n;
           }
         s.setString(GameInProgress::stepKey(1), step);
       },
       "step 1"},
      {"a redo step that gives every tile one face",
       [](auto& s) {
         const auto states = statesOf(s.getString(GameInProgress::kPosition));
         std::string step = "shuffle";
         for (size_t t = 0; t < states.size(); ++t) {
           const std::string& st = states[t];
           if (!st.ends_with(".6")) continue;
           step += " " + std::to_string(t) + ":" + st + ":" + st.substr(0, st.find('.')) + ".1.6";
         }
         s.setString(GameInProgress::stepKey(1), step);
       },
       "step 1"},
      {"a redo step of tiles that are not where it finds them",
       [](auto& s) { s.setString(GameInProgress::stepKey(1), "match 0:0.1.1:0.1.1 1:0.1.1:0.1.1"); }, "step 1"},
      {"one lone matched tile",
       [](auto& s) {
         const std::string p = s.getString(GameInProgress::kPosition);
         const auto states = statesOf(p);
         size_t t = 0;
         while (!states[t].ends_with(".6")) ++t;
         const std::string& st = states[t];
         s.setString(GameInProgress::kPosition, withState(p, static_cast<int>(t), st.substr(0, st.size() - 1) + "1"));
       },
       "matched"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clearScene();
    store().deleteAll();
    store().setInt("level3wins", 2);
    store().setInt("level3bestTime", 654321);
    auto& b = build(gameBoard(3));
    matchAPair();
    matchAPair();
    probe(b).undoMove();
    advance(2);
    ASSERT_EQ(probe(b).history().doneCount(), 1u);
    ASSERT_EQ(store().getInt(GameInProgress::kSteps), 2);
    kill();
    c.damage(store());
    log_.clear();
    play_.resume = true;
    auto& fresh = build(gameBoard(3));
    ASSERT_TRUE(fresh.isBoardReady());
    EXPECT_FALSE(probe(fresh).wasResumed());
    EXPECT_TRUE(log_.contains("does not fit board 3 any more")) << c.what;
    EXPECT_TRUE(log_.contains(c.reason)) << "the reason: " << c.reason;
    EXPECT_EQ(fresh.unmatchedTiles().size(), 144u);
    EXPECT_EQ(probe(fresh).history().doneCount(), 0u);
    EXPECT_EQ(store().getInt(GameInProgress::kSteps), 0) << "the fresh deal is the game in progress now";
    EXPECT_FALSE(store().hasKey(GameInProgress::stepKey(1))) << "none of the dropped game's steps stay";
    EXPECT_EQ(store().getInt("level3wins"), 2) << "the player's other progress is untouched";
    EXPECT_EQ(store().getInt("level3bestTime"), 654321);
  }
}

TEST_F(BoardResumeTest, ABoardStartedWithoutAskingDealsAnewAndAGameOfAnotherBoardIsNotLaidOnIt) {
  play_.gameNumber = 99;
  auto& b = build(gameBoard(3));
  matchAPair();
  (void)b;
  kill();
  auto& anew = build(gameBoard(3));
  EXPECT_FALSE(probe(anew).wasResumed());
  EXPECT_EQ(anew.unmatchedTiles().size(), 144u);
  EXPECT_NE(probe(anew).gameNumber(), 99u);
  matchAPair();
  kill();
  play_.resume = true;
  auto& other = build(gameBoard(4), 4);
  EXPECT_FALSE(probe(other).wasResumed());
  EXPECT_EQ(probe(other).history().doneCount(), 0u);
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
    EXPECT_FALSE(probe(again).wasResumed() && !again.isGameOver()) << "no empty board carried on";
    EXPECT_EQ(store().getInt("level3wins"), 1) << "the win is counted once";
  }
}

// A save left by an earlier version that was killed while the last pair left: every tile is out
// of play and no win was recorded. Carrying it on is the win.
TEST_F(BoardResumeTest, ARestoredPositionWithNoTilesInPlayIsAWin) {
  const std::string row = layout(10, 2, {{"1010001010", "0000000000"}});
  auto& b = build(row);
  matchAPair();
  mahjong::BoardModel last = b.model();
  kill();
  // The save as the old game left it: the last pair recorded and every tile gone, the win not.
  TileId x = mahjong::kNoTile, y = mahjong::kNoTile;
  last.forEachFreePair([&](TileId p, TileId q) {
    x = p;
    y = q;
    return true;
  });
  ASSERT_NE(x, mahjong::kNoTile);
  const mahjong::BoardPosition before = last.position();
  for (TileId t : {x, y}) last.takeOut(t);
  ASSERT_EQ(last.inPlayCount(), 0);
  const auto step = mahjong::MoveHistory::difference(mahjong::MoveHistory::Kind::Match, before, last.position());
  store().setString(GameInProgress::kPosition, mahjong::SavedPosition::write(last));
  store().setString(GameInProgress::stepKey(1), mahjong::SavedPosition::writeStep(step));
  store().setInt(GameInProgress::kSteps, 2);
  store().setInt(GameInProgress::kDone, 2);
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
  ASSERT_TRUE(probe(again).wasResumed());
  ASSERT_TRUE(again.pairs().empty()) << "a game carried on has no deal's pairs";
  {
    engine::Scene::BuildScope scope(scene());
    scene().createObject("Autoplay").addComponent<mahjong::content::AutoplayDemo>();
  }
  advance(12);
  EXPECT_GE(probe(again).history().doneCount(), 4u) << "the demo went on matching pairs";
  EXPECT_TRUE(log_.contains("AutoplayDemo plans the game carried on: clearable"));
}

TEST_F(BoardResumeTest, EveryMoveWritesTheGameInProgressIntoTheStoreAsItIsMade) {
  auto& b = build(gameBoard(3));
  const std::string dealt = store().getString(GameInProgress::kPosition);
  ASSERT_FALSE(dealt.empty()) << "the deal is the game in progress";
  EXPECT_EQ(store().getInt(GameInProgress::kSteps, -1), 0);
  // After each move: the position as the board holds it, the steps kept and done, each step's text.
  auto expectWritten = [&](int steps, int done) {
    EXPECT_EQ(store().getString(GameInProgress::kPosition), mahjong::SavedPosition::write(b.model()));
    EXPECT_EQ(store().getInt(GameInProgress::kSteps, -1), steps);
    EXPECT_EQ(store().getInt(GameInProgress::kDone, -1), done);
    for (int i = 0; i < steps; ++i)
      EXPECT_EQ(store().getString(GameInProgress::stepKey(i)),
                mahjong::SavedPosition::writeStep(probe(b).history().steps()[static_cast<size_t>(i)]));
    EXPECT_FALSE(store().hasKey(GameInProgress::stepKey(steps))) << "no step past the count";
  };
  matchAPair();
  {
    SCOPED_TRACE("a match");
    expectWritten(1, 1);
  }
  EXPECT_NE(store().getString(GameInProgress::kPosition), dealt);
  EXPECT_TRUE(store().getString(GameInProgress::stepKey(0)).starts_with("match "));
  probe(b).undoMove();
  advance(2);
  {
    SCOPED_TRACE("an undo");
    expectWritten(1, 0);
  }
  EXPECT_EQ(store().getString(GameInProgress::kPosition), dealt);
  probe(b).redoMove();
  advance(3);
  {
    SCOPED_TRACE("a redo");
    expectWritten(1, 1);
  }
  probe(b).onShuffleButtonClicked();
  stepUntilSettled();
  {
    SCOPED_TRACE("a reshuffle");
    expectWritten(2, 2);
  }
  EXPECT_TRUE(store().getString(GameInProgress::stepKey(1)).starts_with("shuffle "));
  probe(b).undoMove();
  advance(2);
  matchAPair();
  {
    SCOPED_TRACE("a match after an undo drops the step undone");
    expectWritten(2, 2);
  }
  EXPECT_TRUE(store().getString(GameInProgress::stepKey(1)).starts_with("match "));
}
