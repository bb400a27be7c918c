// HeadlessBoard: the game's own board model for a layout document, dealt as the game deals it (the
// one validation, the standard face list, the deal's draws for a game number), without an engine: the
// layout tool, the benchmarks and tests get the game's answers in a fraction of the time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "board/BackwardsDeal.h"
#include "board/BoardLayout.h"
#include "board/BoardModel.h"
#include "board/DealDifficulty.h"

namespace mahjong::content {

class HeadlessBoard {
 public:
  struct Options {
    int board = 3;      // the board number the deal believes it is (boards 1 and 2 deal gently)
    uint64_t seed = 1;  // the game number: the game deals the same board for `--game` with it
    Difficulty difficulty = Difficulty::Standard;  // as `--difficulty`
  };

  HeadlessBoard(std::string xml, const Options& options);

  enum class Outcome { Dealt, GaveUp, Failed, Unfinished };
  // Reads and validates the layout and deals it (once; later calls return the same outcome).
  Outcome run();
  Outcome outcome() const { return outcome_; }

  // Why the board could not be built or dealt (Failed).
  const std::optional<BoardLayoutError>& error() const { return error_; }
  const BoardModel& model() const { return model_; }
  // The deal's pairs in the order formed: a full solution of the board when it was dealt.
  const std::vector<std::pair<TileId, TileId>>& pairs() const { return deal_.pairs(); }
  int failedAttempts() const { return failedAttempts_; }

 private:
  std::string xml_;
  Options options_;
  Outcome outcome_ = Outcome::Unfinished;
  std::optional<BoardLayoutError> error_;
  BoardModel model_;
  BackwardsDeal deal_;
  int failedAttempts_ = 0;
};

}  // namespace mahjong::content
