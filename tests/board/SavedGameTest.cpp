// A saved game read back against its board: one played by the rules reads back whole (the steps
// to redo too), and one with any part that play could not have made is refused with the reason,
// without asking for more of the store than its board allows.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "board/ModelLayouts.h"
#include "board/SavedGame.h"
#include "board/SavedPosition.h"

using mahjong::BoardModel;
using mahjong::MoveHistory;
using mahjong::SavedGame;
using mahjong::SavedPosition;
using mahjong::TileId;
using testsupport::model;
using testsupport::setFaces;

namespace {

// The highest game number that read() is told to accept; the table below tries 1000000000, one
// past it.
constexpr uint32_t kMaxGame = 999999999;

// Six tiles in a row (only the two ends free at first), with faces that clear from the outside in.
BoardModel row() {
  // Tiles 0 to 5 stand from left to right at columns 0, 2, 4, 6, 8 and 10. The pairs are 0 and 5,
  // 1 and 4, 2 and 3, and each pair becomes free only when the one outside it has gone.
  BoardModel m = model(12, 2, {{"101010101010", std::string(12, '0')}});
  setFaces(m, {"a", "b", "c", "c", "b", "a"});
  return m;
}

// A game of the row: the moves made in order (pairs matched, or tiles whose faces are swapped by a
// reshuffle), without asking whether play allows them, the last ones taken back to leave `done`.
struct Move {
  MoveHistory::Kind kind;
  TileId a, b;
};
// Plays the moves on a fresh row, recording each as the difference of two positions, then undoes
// back to `done`. The undone steps stay in the history, so they are stored as steps to redo.
SavedGame::Stored played(const std::vector<Move>& moves, size_t done) {
  BoardModel m = row();
  MoveHistory history;
  for (const Move& move : moves) {
    const mahjong::BoardPosition before = m.position();
    if (move.kind == MoveHistory::Kind::Match) {
      for (TileId t : {move.a, move.b}) {
        m.setMatched(t, true);
        m.removeFromCells(t);
        m.setInPlay(t, false);
      }
    } else {
      // Both states are copied before either face is set; otherwise the second setFace would read
      // the face the first had just written, and both tiles would end up alike.
      const mahjong::TileState a = m.state(move.a), b = m.state(move.b);
      m.setFace(move.a, b.face, b.picture);
      m.setFace(move.b, a.face, a.picture);
    }
    history.record(MoveHistory::difference(move.kind, before, m.position()));
  }
  while (history.doneCount() > done) history.undo(m);
  SavedGame::Stored s;
  s.game = 77;
  s.clock = 125000;
  // Written after the undoing, so the position fits `done` steps and not the whole list of moves.
  s.position = SavedPosition::write(m);
  std::vector<std::string> steps;
  for (const auto& step : history.steps()) steps.push_back(SavedPosition::writeStep(step));
  s.steps = static_cast<long long>(steps.size());
  s.done = static_cast<long long>(done);
  // The lambda keeps its own copy of the texts because it outlives this function. An index past
  // the end gives an empty text.
  s.step = [steps](int i) { return i < static_cast<int>(steps.size()) ? steps[static_cast<size_t>(i)] : ""; };
  return s;
}

const Move kOuter{MoveHistory::Kind::Match, 0, 5};
// Legal only after kOuter, since tiles 1 and 4 are shut in until the two ends are gone.
const Move kNext{MoveHistory::Kind::Match, 1, 4};
const Move kSwapEnds{MoveHistory::Kind::Shuffle, 0, 5};

// A step's text replaced.
std::function<std::string(int)> withStep(std::function<std::string(int)> step, int index, std::string text) {
  // Only the given index is answered with the new text; others go on to the function passed in, so
  // the rest of the stored game stays as it was.
  return [step = std::move(step), index, text = std::move(text)](int i) { return i == index ? text : step(i); };
}

}  // namespace

TEST(SavedGameTest, AGamePlayedByTheRulesReadsBackWholeWithItsStepsToRedo) {
  struct Case {
    const char* what;
    std::vector<Move> moves;
    // How many of the moves are still done when the game is stored; the rest are to be redone.
    size_t done;
  };
  const Case cases[] = {
      {"a match done and one to redo", {kOuter, kNext}, 1},
      {"a reshuffle and a match, both taken back", {{MoveHistory::Kind::Shuffle, 1, 2}, kOuter}, 0},
      {"every tile matched (a kill before the win was written)", {kOuter, kNext, {MoveHistory::Kind::Match, 2, 3}}, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SavedGame::Stored stored = played(c.moves, c.done);
    SavedGame game;
    // read() returns the reason for a refusal, so nullopt means the game was accepted.
    ASSERT_EQ(SavedGame::read(stored, row(), kMaxGame, game), std::nullopt);
    EXPECT_EQ(game.game, 77u);
    EXPECT_EQ(game.clockMilliseconds, 125000);
    EXPECT_EQ(game.steps.size(), c.moves.size());
    EXPECT_EQ(game.done, c.done);
    EXPECT_EQ(SavedPosition::write(game.model), stored.position);
    // The history works on the position read: all the way forward, and back to the deal.
    MoveHistory history;
    ASSERT_TRUE(history.assign(game.steps, game.done));
    // redo() and undo() change the model and return null when no step is left, so the loops need
    // no body. Going to the last step first makes the undoing pass through every step, also those
    // stored as undone.
    while (history.redo(game.model)) {
    }
    while (history.undo(game.model)) {
    }
    EXPECT_EQ(game.model.position(), row().position());
  }
}

TEST(SavedGameTest, AnyPartThatPlayCouldNotHaveMadeIsRefusedWithItsReason) {
  // One step done and one to redo, so damage to step 0 meets the checks on steps done, and damage
  // to step 1 those on steps to redo.
  const SavedGame::Stored good = played({kOuter, kNext}, 1);
  const std::string outerMatched = SavedPosition::write([] {
    BoardModel m = row();
    for (TileId t : {0, 5}) {
      m.setMatched(t, true);
      m.removeFromCells(t);
      m.setInPlay(t, false);
    }
    return m;
  }());
  struct Case {
    const char* what;
    // Changes a fresh copy of the good game, so the cases do not affect one another.
    std::function<void(SavedGame::Stored&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"no game number", [](auto& s) { s.game = 0; }, "game number 0 is out of range"},
      {"a game number past the last", [](auto& s) { s.game = 1000000000; }, "out of range"},
      {"a clock near the largest int", [](auto& s) { s.clock = INT_MAX - 100; }, "its clock"},
      {"a clock below zero", [](auto& s) { s.clock = -1; }, "its clock -1 ms"},
      {"no count of steps", [](auto& s) { s.steps = -1; }, "count of steps is damaged"},
      {"more done than kept", [](auto& s) { s.done = 3; }, "count of steps is damaged"},
      {"INT_MAX steps", [](auto& s) { s.steps = INT_MAX; }, "more steps than a game of this board can have"},
      {"a face list past 16-bit face ids",
       [](auto& s) {
         // The row's list has four values, the empty one and a, b and c; 70000 more make the 70004
         // in the reason. They go in just before " states=", at the end of the list.
         std::string more;
         for (int k = 0; k < 70000; ++k) more += ",f" + std::to_string(k);
         s.position.insert(s.position.find(" states="), more);
       },
       "the face list has 70004 values"},
      {"more states than tiles", [](auto& s) { s.position += " 0.1.6 0.1.6"; }, "gives 8 states"},
      {"a tile neither in play nor matched",
       [](auto& s) {
         // Tiles 0 and 5 are matched and end in .1, so the last .6 belongs to tile 4. Flags are a
         // sum: 1 is matched, 2 in play and 4 in the cells. Turning 6 into 4 leaves the tile in
         // its cells but out of play.
         const size_t at = s.position.rfind(".6");
         s.position.replace(at, 2, ".4");
       },
       "tile 4 is neither in play nor matched"},
      {"a lone matched tile",
       [&](auto& s) {
         // The last .1 is the flags of tile 5. With the steps set to none as well, the position
         // has to be refused for itself.
         s.position = outerMatched;
         s.position.replace(s.position.rfind(".1"), 2, ".6");  // tile 5 back in play, tile 0 alone
         s.steps = s.done = 0;
       },
       "1 tiles of the face \"a\" are matched"},
      {"matched tiles that no step took",
       [&](auto& s) {
         s.steps = s.done = 0;
         s.position = outerMatched;
       },
       "do not lead back to a full board"},
      {"a step done that does not lead to the position",
       [](auto& s) { s.step = withStep(s.step, 0, "match 1:1.2.6:1.2.1 4:4.2.6:4.2.1"); }, "step 0 does not lead"},
      {"a match of tiles that are not free",
       [&](auto& s) {
         // played() does not ask whether a move is allowed, so it can match tiles 2 and 3 while
         // both still have neighbours on either side.
         s = played({{MoveHistory::Kind::Match, 2, 3}}, 1);
       },
       "which is not free"},
      {"a tile changed twice by one step",
       [](auto& s) { s.step = withStep(s.step, 1, "match 1:1.2.6:1.2.1 1:1.2.6:1.2.1"); }, "tile 1 twice"},
      {"a redo that brings back more tiles matched",
       [](auto& s) { s.step = withStep(s.step, 1, "match 1:1.2.6:1.2.1 4:4.2.6:4.2.1 2:2.3.6:2.3.1"); },
       "a match of 3 tiles"},
      {"a redo that finds its tiles otherwise",
       [](auto& s) { s.step = withStep(s.step, 1, "match 1:1.2.1:1.2.1 4:4.2.6:4.2.1"); },
       "step 1 (to redo): it does not find tile 1"},
      {"a redo reshuffle that gives every tile one face",
       [](auto& s) { s.step = withStep(s.step, 1, "shuffle 1:1.2.6:1.3.6 2:2.3.6:2.3.6 3:3.3.6:3.3.6 4:4.2.6:4.3.6"); },
       "changes which faces are in play"},
      {"a reshuffle of a matched tile",
       [](auto& s) { s.step = withStep(s.step, 1, "shuffle 0:0.1.1:1.2.6 1:1.2.6:0.1.1"); }, "not in play"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SavedGame::Stored stored = good;
    c.damage(stored);
    int asked = 0;
    // `inner` copies the old function before the assignment replaces it, so the counting wrapper
    // calls the original and not itself.
    stored.step = [&asked, inner = stored.step](int i) {
      ++asked;
      return inner(i);
    };
    SavedGame game;
    // A mark to recognise: if a refused read wrote to its result, the 5 would be gone.
    game.game = 5;
    const auto error = SavedGame::read(stored, row(), kMaxGame, game);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_EQ(game.game, 5u) << "nothing is given back";
    EXPECT_TRUE(game.steps.empty());
    // The good game has two steps. For the case of INT_MAX steps this shows that the count is
    // refused before the steps are fetched.
    EXPECT_LE(asked, 2) << "no step past a count that fits the board is asked for";
  }
}
