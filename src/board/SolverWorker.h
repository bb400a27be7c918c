// SolverWorker: asks BoardSolver about positions on a thread of its own, so that the game's
// frames never wait for an answer.
//
// The game asks after each move; a newer question cancels the one being answered (the search sees
// its cancel flag at every node, well under a millisecond) and replaces one still waiting. Answers are
// picked up from the frame loop with takeAnswer, which only ever takes a short lock that the
// worker holds for a swap of a few fields, never during a search. The thread starts on the first
// question and is stopped and joined when the worker is destroyed.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "board/BoardModel.h"
#include "board/BoardSolver.h"

namespace mahjong {

class SolverWorker {
 public:
  struct Answer {
    long long ticket = 0;
    BoardSolver::Result result;
  };

  SolverWorker() = default;
  SolverWorker(const SolverWorker&) = delete;
  SolverWorker& operator=(const SolverWorker&) = delete;
  ~SolverWorker();

  // A question about the tiles in play of `model` (copied); `ticket` comes back with its answer.
  void ask(const BoardModel& model, long long ticket, const BoardSolver::Budget& budget);
  // The answer to the latest question, once it is there (then it is taken); answers to
  // questions replaced by newer ones are never given.
  std::optional<Answer> takeAnswer();
  // Whether a question is waiting or being answered.
  bool isBusy() const;
  // Called on the worker's thread each time an answer is ready (set before the first question):
  // the game wakes its frame loop with it, so that an idle loop picks the answer up at once.
  std::function<void()> onAnswer;

 private:
  void run();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  bool stopping_ = false;
  std::optional<BoardModel> waiting_;
  long long waitingTicket_ = 0;
  BoardSolver::Budget waitingBudget_;
  long long latestTicket_ = 0;
  bool working_ = false;
  std::optional<Answer> answer_;
  std::atomic<bool> cancel_{false};
};

}  // namespace mahjong
