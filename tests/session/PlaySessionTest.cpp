// The play session without a scene: the rules of a press, undo and redo, reshuffles, rewards,
// the clock and its penalties, save and restore through the saved-game keys, the win decided on
// the last pair and saved in the same transaction, and a restored empty position counted a win.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/ModelLayouts.h"
#include "board/SavedPosition.h"
#include "session/PlaySession.h"
#include "util/GameInProgress.h"

using mahjong::BoardModel;
using mahjong::GameInProgress;
using mahjong::PlaySession;
using mahjong::SessionChange;
using mahjong::TileId;
using testsupport::model;
using testsupport::setFaces;

namespace {

// A store in memory that keeps what was flushed apart from what was only set: a kill keeps the
// flushed part.
class MemoryStore : public mahjong::SessionStore {
 public:
  struct Value {
    bool isInt = false;
    int i = 0;
    std::string s;
    bool operator==(const Value&) const = default;
  };
  std::map<std::string, Value, std::less<>> pending, flushed;
  int flushes = 0;

  int getInt(std::string_view key, int defaultValue) const override {
    auto it = pending.find(key);
    return it != pending.end() && it->second.isInt ? it->second.i : defaultValue;
  }
  std::string getString(std::string_view key) const override {
    auto it = pending.find(key);
    return it != pending.end() && !it->second.isInt ? it->second.s : std::string();
  }
  void setInt(std::string_view key, int value) override { pending[std::string(key)] = {true, value, {}}; }
  void setString(std::string_view key, std::string value) override {
    pending[std::string(key)] = {false, 0, std::move(value)};
  }
  void deleteKey(std::string_view key) override {
    if (auto it = pending.find(key); it != pending.end()) pending.erase(it);
  }
  std::vector<std::string> keys() const override {
    std::vector<std::string> out;
    for (const auto& [k, v] : pending) out.push_back(k);
    return out;
  }
  void flush() override {
    flushed = pending;
    ++flushes;
  }
  // The process dies: what was not flushed is gone.
  void kill() { pending = flushed; }
  bool hasSavedGame() const {
    for (const auto& [k, v] : pending)
      if (k.rfind("savedGame.", 0) == 0) return true;
    return false;
  }
};

struct Recorder : mahjong::SessionListener {
  std::vector<SessionChange> changes;
  void onSessionChanged(const PlaySession&, SessionChange change) override { changes.push_back(change); }
  bool saw(SessionChange c) const { return std::find(changes.begin(), changes.end(), c) != changes.end(); }
};

// Two free tiles side by side and two more further right, all on one layer; a fifth tile on a
// second layer lies on the first (so the first is blocked) when `stacked`, with a sixth beside it.
BoardModel rowModel(bool stacked = false) {
  BoardModel m = stacked ? model(10, 2, {{"1010001010", "0000000000"}, {"1000001000", "0000000000"}})
                         : model(10, 2, {{"1010001010", "0000000000"}});
  setFaces(m, stacked ? std::vector<std::string>{"a", "a", "b", "b", "c", "c"}
                      : std::vector<std::string>{"a", "a", "b", "b"});
  return m;
}

const PlaySession::Game kGame{"level3", "00000000000000aa", 4242};

PlaySession playing(BoardModel m, int hints = 3, int shuffles = 2, int now = 1000) {
  PlaySession s;
  s.begin(kGame, {hints, false}, {shuffles, false});
  s.modelForDeal() = std::move(m);
  s.startPlay(now);
  return s;
}

}  // namespace

TEST(PlaySessionTest, APressSelectsDeselectsMovesTheSelectionOrMatchesByTheFreeTileRule) {
  using Press = PlaySession::Press;
  struct Case {
    const char* what;
    bool stacked;
    std::vector<TileId> presses;
    Press last;
    int inPlayAfter;
  };
  // Row tiles: 0 and 1 are "a", 2 and 3 are "b"; stacked, tiles 4 and 5 ("c") lie on tiles 0 and 2.
  const Case cases[] = {
      {"a free tile is selected", false, {0}, Press::Selected, 4},
      {"pressed again it is deselected", false, {0, 0}, Press::Deselected, 4},
      {"an equal free tile matches", false, {0, 1}, Press::Matched, 2},
      {"another face moves the selection", false, {0, 2}, Press::Selected, 4},
      {"a blocked tile is selected as blocked", true, {0}, Press::SelectedBlocked, 6},
      {"a blocked tile never matches its equal", true, {1, 0}, Press::SelectedBlocked, 6},
      {"a free tile after a blocked one does not match it", true, {0, 1}, Press::Selected, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaySession s = playing(rowModel(c.stacked));
    PlaySession::PressResult r;
    for (TileId t : c.presses) r = s.press(t);
    EXPECT_EQ(r.what, c.last);
    EXPECT_EQ(s.model().inPlayCount(), c.inPlayAfter);
    EXPECT_EQ(s.history().doneCount(), c.last == Press::Matched ? 1u : 0u);
    if (c.last == Press::Matched) {
      EXPECT_EQ(s.selected(), mahjong::kNoTile);
      for (TileId t : c.presses) {
        EXPECT_TRUE(s.model().state(t).matched);
        EXPECT_FALSE(s.model().state(t).inPlay);
        EXPECT_FALSE(s.model().state(t).inCells) << "a matched tile leaves its cells at once";
      }
    }
  }
}

TEST(PlaySessionTest, NothingIsPlayedBeforeTheDealIsOverNorAfterTheWin) {
  PlaySession s;
  s.begin(kGame, {3, false}, {2, false});
  s.modelForDeal() = rowModel();
  EXPECT_EQ(s.press(0).what, PlaySession::Press::Ignored) << "still dealing";
  EXPECT_FALSE(s.match(0, 1));
  EXPECT_FALSE(s.useHint());
  s.startPlay(0);
  EXPECT_TRUE(s.match(0, 1));
  EXPECT_FALSE(s.match(0, 1)) << "a pair out of play";
  EXPECT_FALSE(s.match(2, 2)) << "a tile with itself";
  EXPECT_TRUE(s.match(2, 3));
  EXPECT_TRUE(s.won());
  EXPECT_FALSE(s.canUndo()) << "a won game is over";
  EXPECT_FALSE(s.useHint());
  EXPECT_FALSE(s.beginShuffle());
}

TEST(PlaySessionTest, UndoAndRedoWalkThroughTheSamePositionsAndTellTheListeners) {
  PlaySession s = playing(rowModel());
  Recorder r;
  s.addListener(&r);
  const auto start = s.model().position();
  s.press(0);
  s.press(1);
  const auto afterOne = s.model().position();
  ASSERT_TRUE(s.canUndo());
  EXPECT_FALSE(s.canRedo());
  const auto* step = s.undo();
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->changes.size(), 2u);
  EXPECT_EQ(s.model().position(), start);
  EXPECT_TRUE(s.canRedo());
  ASSERT_NE(s.redo(), nullptr);
  EXPECT_EQ(s.model().position(), afterOne);
  s.undo();
  s.press(2);
  s.press(3);
  EXPECT_FALSE(s.canRedo()) << "a new move drops what was undone";
  EXPECT_EQ((std::vector<SessionChange>(r.changes.begin(), r.changes.begin() + 4)),
            (std::vector<SessionChange>{SessionChange::Selection, SessionChange::Matched, SessionChange::Undone,
                                        SessionChange::Redone}));
  s.removeListener(&r);
  const size_t heard = r.changes.size();
  s.undo();
  EXPECT_EQ(r.changes.size(), heard);
}

TEST(PlaySessionTest, AReshuffleCostsOneShuffleAndTwoMinutesAndIsRecordedAsAClearableStep) {
  PlaySession s = playing(rowModel(), 3, 1, 0);
  ASSERT_TRUE(s.beginShuffle());
  EXPECT_EQ(s.shuffles().left, 0);
  EXPECT_TRUE(s.shuffling());
  // The deal works on the session's model: the two "b" tiles become "a" and the "a" ones "b".
  BoardModel& m = s.modelForDeal();
  m.setFace(0, m.faceId("b"), 7);
  m.setFace(2, m.faceId("a"), 8);
  s.finishShuffle();
  EXPECT_FALSE(s.shuffling());
  ASSERT_EQ(s.history().doneCount(), 1u);
  EXPECT_EQ(s.history().steps()[0].kind, mahjong::MoveHistory::Kind::Shuffle);
  EXPECT_EQ(s.history().steps()[0].changes.size(), 2u);
  EXPECT_EQ(s.verdict(), mahjong::BoardSolver::Verdict::Clearable);
  EXPECT_EQ(s.shufflesDone(), 1);
  s.clock().tick(0);
  EXPECT_EQ(s.clock().elapsed(), 120000);
  EXPECT_FALSE(s.beginShuffle()) << "none left";
  EXPECT_TRUE(s.beginShuffle(true)) << "two stacked tiles left may always be shuffled";
  EXPECT_EQ(s.shuffles().left, 0);
  s.finishShuffle();
  // Undone, the faces come back; the shuffle spent stays spent.
  s.undo();
  s.undo();
  EXPECT_EQ(s.model().state(0).face, s.model().state(1).face);
  EXPECT_EQ(s.shuffles().left, 0);
}

TEST(PlaySessionTest, ARewardMakesHintsOrShufflesUnlimitedForTheBoardWithoutTouchingTheCount) {
  PlaySession s = playing(rowModel(), 1, 0);
  Recorder r;
  s.addListener(&r);
  EXPECT_TRUE(s.useHint());
  EXPECT_EQ(s.hints().left, 0);
  EXPECT_FALSE(s.useHint()) << "none left";
  EXPECT_FALSE(s.beginShuffle());
  s.grantUnlimitedHints();
  s.grantUnlimitedShuffles();
  EXPECT_TRUE(r.saw(SessionChange::Counts));
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(s.useHint());
  EXPECT_EQ(s.hints().left, 0);
  EXPECT_TRUE(s.beginShuffle());
  EXPECT_EQ(s.shuffles().left, 0);
  EXPECT_TRUE(s.hints().unlimited && s.shuffles().unlimited);
}

TEST(PlaySessionTest, TheClockCountsDoubleWithTheMovableTilesShownAndPenaltiesCostTheSameEitherWay) {
  struct Case {
    bool doubleSpeed;
    int tickAt;
    int expected;
  };
  // Started at 1000 ms of frame time: two seconds later, with a hint (30 s) charged.
  for (const Case c : {Case{false, 3000, 2000 + 30000}, Case{true, 3000, 4000 + 30000}}) {
    SCOPED_TRACE(c.doubleSpeed);
    PlaySession s = playing(rowModel(), 3, 2, 1000);
    s.setFreeTilesShown(c.doubleSpeed);
    ASSERT_TRUE(s.useHint());
    EXPECT_EQ(s.clock().at(c.tickAt), c.expected) << "read without moving";
    s.clock().tick(c.tickAt);
    EXPECT_EQ(s.clock().elapsed(), c.expected);
  }
  // The switch mid-game: the time since the clock last moved counts at the speed it moves with.
  PlaySession s = playing(rowModel(), 3, 2, 0);
  s.clock().tick(1000);
  s.setFreeTilesShown(true);
  s.clock().tick(2000);
  EXPECT_EQ(s.clock().elapsed(), 1000 + 2000);
  // Won, the clock stops.
  s.match(0, 1);
  s.match(2, 3);
  s.clock().tick(10000);
  EXPECT_EQ(s.clock().elapsed(), 3000);
}

TEST(PlaySessionTest, ASavedGameRestoresItsPositionHistoryClockCountsAndSwitch) {
  MemoryStore store;
  PlaySession s = playing(rowModel(), 3, 2, 0);
  s.press(0);
  s.press(1);
  s.useHint();
  s.beginShuffle();
  // The reshuffle's deal hands the two tiles in play each other's picture.
  const auto two = s.model().state(2), three = s.model().state(3);
  s.modelForDeal().setFace(2, three.face, three.picture);
  s.modelForDeal().setFace(3, two.face, two.picture);
  s.finishShuffle();
  ASSERT_EQ(s.history().doneCount(), 2u);
  s.undo();
  s.clock().tick(500);
  s.setFreeTilesShown(true);
  s.save(store, 2000);
  store.kill();
  EXPECT_EQ(store.getString(GameInProgress::kBoard), "level3");
  EXPECT_EQ(store.getInt(GameInProgress::kGame, 0), 4242);

  PlaySession again;
  again.begin({"level3", kGame.layoutHash, 0}, {3, false}, {2, false});
  again.modelForDeal() = rowModel();
  Recorder r;
  again.addListener(&r);
  ASSERT_EQ(again.restore(store, {"level3", kGame.layoutHash, 0}, 999999999), std::nullopt);
  EXPECT_TRUE(r.saw(SessionChange::Restored));
  EXPECT_EQ(again.model().position(), s.model().position());
  EXPECT_EQ(again.history().steps(), s.history().steps());
  EXPECT_EQ(again.history().doneCount(), 1u);
  EXPECT_EQ(again.gameNumber(), 4242u);
  EXPECT_EQ(again.hints().left, 2);
  EXPECT_EQ(again.shuffles().left, 1);
  EXPECT_TRUE(again.freeTilesShown());
  again.startPlay(10000);
  // Saved at 2000: 500 ms single, 1500 ms double, the hint and the shuffle.
  EXPECT_EQ(again.clock().elapsed(), 500 + 3000 + 30000 + 120000);
  EXPECT_TRUE(again.canRedo());
  // The history works on from the store: undone back to the start, and saved again.
  again.undo();
  again.save(store, 10000);
  EXPECT_EQ(store.getInt(GameInProgress::kSteps, -1), 2);
  EXPECT_EQ(store.getInt(GameInProgress::kDone, -1), 0);
  // The last pair after a redo: won, and the game in progress is gone from the store.
  again.redo();
  again.press(2);
  again.press(3);
  EXPECT_TRUE(again.won());
  again.save(store, 10000);
  EXPECT_FALSE(store.hasSavedGame());
}

TEST(PlaySessionTest, ASavedGameThatDoesNotFitIsRefusedWithItsReasonAndChangesNothing) {
  struct Case {
    const char* what;
    void (*damage)(MemoryStore&);
    const char* reason;
  };
  const Case cases[] = {
      {"another board", [](MemoryStore& s) { s.setString(GameInProgress::kBoard, "level4"); }, "another board"},
      {"the layout changed", [](MemoryStore& s) { s.setString(GameInProgress::kLayout, "x"); }, "layout has changed"},
      {"the game number", [](MemoryStore& s) { s.setInt(GameInProgress::kGame, 0); }, "out of range"},
      {"the position", [](MemoryStore& s) { s.setString(GameInProgress::kPosition, "garbage"); }, ""},
      {"the counts", [](MemoryStore& s) { s.setInt(GameInProgress::kDone, 5); }, "count of steps"},
      {"a step", [](MemoryStore& s) { s.setString(GameInProgress::stepKey(0), "match 0:x:y"); }, "step 0"},
      {"a step off the position",
       [](MemoryStore& s) { s.setString(GameInProgress::stepKey(0), "match 2:0.1.6:0.1.1 3:0.1.6:0.1.1"); },
       "does not lead to the position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore store;
    PlaySession s = playing(rowModel());
    s.press(0);
    s.press(1);
    s.save(store, 2000);
    c.damage(store);
    PlaySession fresh;
    fresh.begin(kGame, {3, false}, {2, false});
    fresh.modelForDeal() = rowModel();
    const auto before = fresh.model().position();
    const auto why = fresh.restore(store, kGame, 999999999);
    ASSERT_TRUE(why.has_value());
    EXPECT_NE(why->find(c.reason), std::string::npos) << *why;
    EXPECT_EQ(fresh.model().position(), before);
    EXPECT_EQ(fresh.history().doneCount(), 0u);
  }
}

TEST(PlaySessionTest, TheLastPairWinsAtOnceAndTheSaveDropsTheGameInTheSameTransactionAsTheWin) {
  MemoryStore store;
  PlaySession s = playing(rowModel());
  Recorder r;
  s.addListener(&r);
  s.press(0);
  s.press(1);
  s.save(store, 0);
  ASSERT_TRUE(store.hasSavedGame());
  EXPECT_FALSE(s.won());
  s.press(2);
  s.press(3);
  EXPECT_TRUE(s.won()) << "decided the moment the last pair leaves play";
  ASSERT_GE(r.changes.size(), 2u);
  EXPECT_EQ(r.changes.back(), SessionChange::Won);
  EXPECT_EQ(r.changes[r.changes.size() - 2], SessionChange::Matched);
  // The caller writes the win's progress, then the session's save makes it one transaction.
  const int flushes = store.flushes;
  store.setInt("level3wins", 1);
  s.save(store, 0);
  EXPECT_EQ(store.flushes, flushes + 1);
  store.kill();
  EXPECT_FALSE(store.hasSavedGame());
  EXPECT_EQ(store.getInt("level3wins", 0), 1);
  // Undone? No: a won game is over.
  EXPECT_EQ(s.undo(), nullptr);
}

TEST(PlaySessionTest, ARestoredPositionWithNoTileInPlayIsAWin) {
  // A save as an earlier game left it when killed while the last pair left: every tile out of
  // play, the game still in progress.
  MemoryStore store;
  PlaySession old = playing(rowModel());
  old.press(0);
  old.press(1);
  old.press(2);
  old.press(3);
  ASSERT_TRUE(old.won());
  store.setString(GameInProgress::kBoard, kGame.board);
  store.setString(GameInProgress::kLayout, kGame.layoutHash);
  store.setInt(GameInProgress::kGame, 7);
  store.setString(GameInProgress::kPosition, mahjong::SavedPosition::write(old.model()));
  store.setInt(GameInProgress::kSteps, 2);
  store.setInt(GameInProgress::kDone, 2);
  for (int i = 0; i < 2; ++i)
    store.setString(GameInProgress::stepKey(i),
                    mahjong::SavedPosition::writeStep(old.history().steps()[static_cast<size_t>(i)]));
  store.setInt(GameInProgress::kClock, 65000);

  PlaySession s;
  s.begin(kGame, {3, false}, {2, false});
  s.modelForDeal() = rowModel();
  Recorder r;
  s.addListener(&r);
  ASSERT_EQ(s.restore(store, kGame, 999999999), std::nullopt);
  EXPECT_TRUE(s.won());
  s.startPlay(1000);
  EXPECT_TRUE(r.saw(SessionChange::Won));
  s.clock().tick(50000);
  EXPECT_EQ(s.clock().elapsed(), 65000) << "the clock of a won game stands";
  s.save(store, 50000);
  EXPECT_FALSE(store.hasSavedGame());
}

TEST(PlaySessionTest, ADeadEndIsToldWhenNoFreePairIsLeft) {
  // "a" "b" / "b" "a": after nothing, the ends are free but differ... a row of four where only the
  // outer tiles are free.
  BoardModel m = model(8, 2, {{"10101010", "00000000"}});
  setFaces(m, {"a", "b", "b", "a"});
  PlaySession s = playing(std::move(m));
  EXPECT_FALSE(s.deadEnd()) << "the two ends are free and equal";
  BoardModel m2 = model(8, 2, {{"10101010", "00000000"}});
  setFaces(m2, {"a", "b", "a", "b"});
  PlaySession stuck = playing(std::move(m2));
  EXPECT_TRUE(stuck.deadEnd());
}
