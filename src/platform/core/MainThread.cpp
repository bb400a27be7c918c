// The queue of calls handed to the main thread.
#include "platform/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

namespace engine {

namespace {
struct Queue {
  std::mutex mutex;
  std::vector<std::function<void()>> calls;
  std::thread::id mainThread = std::this_thread::get_id();
  std::function<void()> wake;
};
Queue& queue() {
  static Queue q;
  return q;
}
}  // namespace

void MainThread::post(std::function<void()> fn) {
  if (!fn) return;
  Queue& q = queue();
  std::function<void()> wake;
  {
    std::lock_guard lock(q.mutex);
    q.calls.push_back(std::move(fn));
    wake = q.wake;
  }
  if (wake) wake();
}

void MainThread::setWaker(std::function<void()> wake) {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  q.wake = std::move(wake);
}

bool MainThread::isMainThread() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return std::this_thread::get_id() == q.mainThread;
}

size_t MainThread::runPending() {
  Queue& q = queue();
  std::vector<std::function<void()>> due;
  {
    std::lock_guard lock(q.mutex);
    due.swap(q.calls);
  }
  // Outside the lock: a call may post again (it then runs next frame), and a slow call does not
  // hold up the thread that posts.
  for (auto& fn : due) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::error("MainThread: a posted call failed: ", e.what());
    }
  }
  return due.size();
}

void MainThread::reset() {
  Queue& q = queue();
  std::vector<std::function<void()>> dropped;
  {
    std::lock_guard lock(q.mutex);
    dropped.swap(q.calls);
    q.mainThread = std::this_thread::get_id();
  }
}

size_t MainThread::pendingCount() {
  Queue& q = queue();
  std::lock_guard lock(q.mutex);
  return q.calls.size();
}

}  // namespace engine
