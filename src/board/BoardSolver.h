// BoardSolver: whether the tiles in play of a board can still all be cleared, and one way to do
// it, found by a depth-first search within a budget.
//
// The search plays on its own compact copy of the position (faces never change while it
// searches). When every tile of a face still in play is free, those tiles are matched at once
// without trying anything else (they block others and need nothing, so no order is worse); so
// are the other two when three of a face of four are free, the fourth is not, and one of the free
// ones holds no tile in play up (it can wait for the fourth at no cost). Each
// position is first checked for proofs of "lost" from groups of tiles that block one another
// (faces whose tiles cannot be paired, cycles in what must leave before what), and a position
// proven lost is not searched again (kept by two independent 64-bit keys). Moves that free the
// most tiles, lie highest and hold the most up are tried first, with short restarts in a shaken
// order.
//
// The budget is a time and a count of positions; the search also stops when `cancel` becomes
// true (another thread asks it to). The clock and the cancel are read every 16 positions, and
// the work of a position is bounded (linear in the tiles), so the budget holds on every layout
// the game accepts. Either way the answer is Unknown: only a search that has seen every way
// answers Lost.
#pragma once

#include <atomic>
#include <chrono>
#include <utility>
#include <vector>

#include "board/BoardModel.h"

namespace mahjong {

class BoardSolver {
 public:
  enum class Verdict { Clearable, Lost, Unknown };
  struct Budget {
    std::chrono::milliseconds time{1000};
    long long positions = 5'000'000;
    // The positions the first attempt may look at before the search starts again in other
    // orders (see the notes above).
    long long firstAttempt = 400;
  };
  struct Result {
    Verdict verdict = Verdict::Unknown;
    std::vector<std::pair<TileId, TileId>> solution;  // Clearable: the pairs in order
    long long positions = 0;                          // positions looked at
    double milliseconds = 0;
  };

  static Result solve(const BoardModel& model, const Budget& budget, const std::atomic<bool>* cancel = nullptr);

  // The text of a verdict, as the layout tool prints it ("clearable", "lost", "unknown").
  static const char* verdictName(Verdict verdict);
};

}  // namespace mahjong
