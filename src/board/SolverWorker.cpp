// The solver's thread: one question at a time, the newest one first.
#include "board/SolverWorker.h"

namespace mahjong {

SolverWorker::~SolverWorker() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    cancel_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void SolverWorker::ask(const BoardModel& model, long long ticket, const BoardSolver::Budget& budget) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_ = model;
    waitingTicket_ = ticket;
    waitingBudget_ = budget;
    latestTicket_ = ticket;
    answer_.reset();
    cancel_ = true;  // the search under way, if any, is for an older position
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
  }
  wake_.notify_all();
}

std::optional<SolverWorker::Answer> SolverWorker::takeAnswer() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::optional<Answer> out;
  out.swap(answer_);
  return out;
}

bool SolverWorker::isBusy() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return working_ || waiting_.has_value();
}

void SolverWorker::run() {
  for (;;) {
    BoardModel model;
    long long ticket = 0;
    BoardSolver::Budget budget;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || waiting_.has_value(); });
      if (stopping_) return;
      model = std::move(*waiting_);
      waiting_.reset();
      ticket = waitingTicket_;
      budget = waitingBudget_;
      cancel_ = false;
      working_ = true;
    }
    BoardSolver::Result result = BoardSolver::solve(model, budget, &cancel_);
    bool answered = false;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      working_ = false;
      if (ticket == latestTicket_ && !waiting_) {
        answer_ = Answer{ticket, std::move(result)};
        answered = true;
      }
    }
    if (answered && onAnswer) onAnswer();
  }
}

}  // namespace mahjong
