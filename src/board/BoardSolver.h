// BoardSolver: whether the tiles in play of a board can still all be cleared, and one way to do
// it, found by a depth-first search within a budget.
//
// The search plays on its own compact copy of the position (faces never change while it
// searches). A way to clear the board is fixed by how each face's four tiles split into two
// pairs: once a split is chosen, its pairs can leave as soon as both tiles are free (taking a
// fixed pair early never spoils anything), so the search chooses splits rather than moves, and
// orders of independent moves are one position to it. A node takes the matches left with no
// choice (the last two of a face, a face all free, a split's pair once free), narrows the splits
// by proofs of "lost" (faces whose tiles cannot be paired, cycles in what must leave before
// what, a tile whose row holds it from both sides), and then either tries each split of the
// face with the best free pair and, last, leaves that face for later, or (every other attempt)
// tries each split of the face with the fewest left, where a proof of lost is nearest. Three
// free of four with one that holds nothing up keeps that one for the fourth; two free that hold
// nothing up are not paired together. A node proven lost is not searched again (kept by two
// independent 64-bit keys of the tiles in play and the splits allowed). Attempts restart with
// growing limits (Luby) in a shaken order.
//
// The budget is a time and a count of positions; the search also stops when `cancel` becomes
// true (another thread asks it to). The clock and the cancel are read at every node and inside
// a node's forced matches, and the work between two readings is bounded (a few orderings of the
// tiles), so the budget holds on every layout the game accepts. Either way the answer is Unknown: only a search that
// has seen every way answers Lost.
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
