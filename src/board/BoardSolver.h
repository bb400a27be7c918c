// BoardSolver: whether the tiles in play of a board can still all be cleared, and one way to do
// it, found by a depth-first search within a budget.
//
// The search plays on its own copy of the model (faces never change while it searches). Two rules
// keep it small: when every tile of a face still in play is free, those tiles are matched at once
// without trying anything else (they block others and need nothing, so no order is worse); and a
// position already found hopeless is not searched again (a set of the hashes of the tiles in
// play; two positions sharing a 64-bit hash are taken as one, which in practice never happens).
// Moves are tried highest first and those that free the most tiles first, so that a dealt board
// is usually cleared on the first path.
//
// The budget is a time and a count of positions; the search also stops when `cancel` becomes
// true (another thread asks it to). Either way the answer is Unknown: only a search that has seen
// every way answers Lost.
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
