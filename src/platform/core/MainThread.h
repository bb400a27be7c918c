// MainThread: hands work from other threads (an ad SDK's callbacks) to the frame loop.
//
//   // on any thread:
//   engine::MainThread::post([] { AdMobController::HandleAdLoaded(); });
//
// Posted calls run on the main thread at the start of the next frame, right after the platform's
// events, in the order they were posted. Posting is the only thread-safe operation of the engine;
// everything else (objects, time, the store) belongs to the main thread.
#pragma once

#include <cstddef>
#include <functional>

namespace engine {

class MainThread {
 public:
  // Queues fn for the main thread. Safe from any thread, also while the queue is being run.
  static void post(std::function<void()> fn);
  // Whether the caller runs on the thread that runs the frame loop.
  static bool isMainThread();

  // ---- driven by the frame loop ---------------------------------------------------------------
  // Runs the calls posted before this call (later ones wait for the next frame); returns how many.
  static size_t runPending();
  // Drops every pending call and makes the calling thread the main thread (a new engine).
  static void reset();
  static size_t pendingCount();
  // Called (on the posting thread) after every post, so that a frame loop asleep in its event wait
  // wakes up for the call; the window's backend sets it. Empty: nothing to wake.
  static void setWaker(std::function<void()> wake);
};

}  // namespace engine
