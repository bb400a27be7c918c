// HeadlessBoard: the game's own board, built and dealt in a headless engine on the simulated
// clock, for the layout tool, the benchmarks and tests. Its answers are the game's answers.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardLayout.h"

namespace engine {
class Engine;
}

namespace mahjong {
class BoardScreenController;
}

namespace mahjong::content {

class HeadlessBoard {
 public:
  struct Options {
    int board = 3;  // the board number the deal believes it is (boards 1 and 2 deal gently)
    uint64_t seed = 1;
    bool debugCheck = false;  // the debug mode's check of the layout rows
    long frameLimit = 2'000'000;
  };

  // Starts an engine (replacing none: only one engine may live at a time) and a game scene for
  // the document; nothing runs until run().
  HeadlessBoard(const std::string& xml, const Options& options);
  ~HeadlessBoard();
  HeadlessBoard(const HeadlessBoard&) = delete;
  HeadlessBoard& operator=(const HeadlessBoard&) = delete;

  // Steps frames until the board is ready to play, the deal gives up, construction stops on an
  // error, or the frame limit is reached. Returns the frames stepped.
  long run();

  BoardScreenController& board() const { return *board_; }
  engine::Engine& engine() const { return *engine_; }

  enum class Outcome { Dealt, GaveUp, Failed, Unfinished };
  Outcome outcome() const;

 private:
  std::unique_ptr<engine::Engine> engine_;
  BoardScreenController* board_ = nullptr;
  Options options_;
};

}  // namespace mahjong::content
