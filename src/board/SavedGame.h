// SavedGame: the game in progress as the store keeps it, read back as a whole and checked against
// its board before any of it is used.
//
// The store's values are the player's file, so they are taken as hostile: a count, a clock or a
// list of any size, steps that do not follow one another. Reading one costs work and memory
// bounded by the board (its tiles, a few hundred steps, a short face list), never by the numbers
// in the file, and what does not fit is refused with the reason before anything is allocated for
// it. A game that reads back is one the board could have reached by play:
//   - every tile is in play (in its cells) or matched (out of them), and each face is on an even
//     number of the tiles in play and of those matched;
//   - a match takes two free tiles in play with one face out of play, and nothing else; a
//     reshuffle hands the faces of tiles in play round among them;
//   - the steps done, taken back from the position, each find their tiles as they left them and
//     lead back to a full board, and the steps undone, done again from it, each find their tiles as
//     they took them;
//   - the clock is within a range that leaves room for the rest of the game.
// The keys are GameInProgress's; the hints and shuffles left are for the buttons to fit into
// their own ranges.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/MoveHistory.h"

namespace mahjong {

class SavedGame {
 public:
  // The reshuffles one history may hold beside its matches (each costs two minutes of clock; a
  // player with unlimited shuffles could make more than two).
  static constexpr int kMaxShuffleSteps = 1000;
  // The longest clock a saved game may have: 277 hours, which leaves the clock (an int of
  // milliseconds) more than ten days of play before it could overflow.
  static constexpr int kMaxClockMilliseconds = 1'000'000'000;

  // What the store holds, nothing checked yet.
  struct Stored {
    long long game = 0;
    std::string position;
    long long steps = -1, done = -1;  // -1 when absent
    long long clock = 0;
    // The text of step `index`; asked only for the indices below a count that has been checked.
    std::function<std::string(int index)> step;
  };

  uint32_t game = 0;
  BoardModel model;  // the board with the saved position on it
  std::vector<MoveHistory::Step> steps;
  size_t done = 0;
  int clockMilliseconds = 0;

  // Reads a stored game for `board` (a model of its layout; its position does not matter): the
  // reason when any part does not fit, and then `out` is as it was.
  static std::optional<std::string> read(const Stored& stored, const BoardModel& board, uint32_t maxGameNumber,
                                         SavedGame& out);

  // The checks of a game already parsed: the position of `model` alone, and then the history
  // (`done` of `steps` done) against it. Work and memory linear in the tiles and the steps.
  static std::optional<std::string> checkPosition(const BoardModel& model);
  static std::optional<std::string> checkHistory(const BoardModel& model, const std::vector<MoveHistory::Step>& steps,
                                                 size_t done);
  // The most steps a history of this board can hold: every match once, and the reshuffles.
  static long long maxSteps(const BoardModel& board) { return board.tileCount() / 2 + kMaxShuffleSteps; }
};

}  // namespace mahjong
