#include "board/SolverQuestion.h"

#include <chrono>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Math.h"
#include "session/PlaySession.h"

namespace mahjong {

void SolverQuestion::ask(const PlaySession& session) {
  if (!session.needsVerdict()) return;
  if (!worker_) {
    worker_ = std::make_unique<SolverWorker>();
    // A frame loop asleep in its idle wait wakes for the answer (an empty call is enough).
    worker_->onAnswer = [] { engine::MainThread::post([] {}); };
  }
  BoardSolver::Budget budget;
  budget.time = std::chrono::milliseconds(kBudgetMilliseconds);
  worker_->ask(session.model(), ++ticket_, budget);
  askedStep_ = session.history().doneCount();
}

bool SolverQuestion::takeAnswer(PlaySession& session) {
  if (!worker_) return false;
  const std::optional<SolverWorker::Answer> answer = worker_->takeAnswer();
  if (!answer || answer->ticket != ticket_) return false;
  const BoardSolver::Result& r = answer->result;
  session.takeVerdict(askedStep_, r.verdict);
  engine::Log::write("solver: the position after ", askedStep_, " steps is ", BoardSolver::verdictName(r.verdict), " (",
                     r.positions, " positions, ", engine::roundToInt(r.milliseconds), " ms)");
  return true;
}

}  // namespace mahjong
