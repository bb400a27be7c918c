// SolverQuestion: whether the game in play can still be cleared, asked of the solver on its own
// thread after each move, so that a frame never waits. The answer is handed to the session when
// it comes, and only if it is about the position asked of last.
#pragma once

#include <cstddef>
#include <memory>

#include "board/SolverWorker.h"

namespace mahjong {

class PlaySession;

class SolverQuestion {
 public:
  // The solver's budget for one position.
  static constexpr int kBudgetMilliseconds = 1500;

  SolverQuestion() = default;
  // A copy of the board asks a worker of its own, made on its first question.
  SolverQuestion(const SolverQuestion&) {}
  SolverQuestion& operator=(const SolverQuestion&) { return *this; }

  // The solver is asked about the position now, unless the session knows its answer already.
  void ask(const PlaySession& session);
  // The answer that came, if any, to the session; false when none did.
  bool takeAnswer(PlaySession& session);
  // Whether the solver is still looking at the position asked of last.
  bool busy() const { return worker_ && worker_->isBusy(); }

 private:
  std::unique_ptr<SolverWorker> worker_;
  long long ticket_ = 0;
  size_t askedStep_ = 0;
};

}  // namespace mahjong
