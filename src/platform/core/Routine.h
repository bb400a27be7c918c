// Routines: multi-frame procedures written as C++20 coroutines.
//
//   engine::Routine Board::onEnterFrameWhileCreatingBoard() {
//     while (building) {
//       buildOneLayer();
//       co_await engine::waitForSeconds(0.1f);   // game time; stands still while paused
//     }
//   }
//   startRoutine("onEnterFrameWhileCreatingBoard", onEnterFrameWhileCreatingBoard());
//
// Waits: waitForSeconds (game time), waitForSecondsRealtime, nextFrame, waitUntil(condition),
// and any object with isDone() (an AsyncOperation, a web request) through waitFor.
// An exception thrown inside a routine ends that routine and is written to the debug log; the
// game goes on.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

class Component;

class Routine {
 public:
  struct Wait {
    enum class Kind { None, NextFrame, GameTime, RealTime, Condition };
    Kind kind = Kind::None;
    double until = 0;
    std::function<bool()> condition;
  };

  struct promise_type {
    Wait wait;
    bool finished = false;
    std::string name;  // for the log
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      finished = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  Handle release() { return std::exchange(handle_, {}); }
  explicit operator bool() const { return static_cast<bool>(handle_); }

 private:
  Handle handle_;
};

// ---- awaitables ----------------------------------------------------------------------------------

struct RoutineWait {
  Routine::Wait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

RoutineWait waitForSeconds(float gameSeconds);
RoutineWait waitForSecondsRealtime(float realSeconds);
RoutineWait nextFrame();
RoutineWait waitUntil(std::function<bool()> condition);
// Waits until op.isDone(); the operation is shared so that it outlives the wait.
template <class Op>
RoutineWait waitFor(std::shared_ptr<Op> op) {
  return waitUntil([op] { return op->isDone(); });
}

// ---- the scheduler, driven by the frame loop ------------------------------------------------------

class Routines {
 public:
  static void start(Component* owner, std::string_view name, Routine routine);
  static void stop(const Component* owner, std::string_view name);
  static void stopAll(const Component* owner);
  static bool isRunning(const Component* owner, std::string_view name);
  static size_t runningCount();
  // Real seconds until a routine wants to go on: 0 when one waits for the next frame or a
  // condition (conditions are looked at every frame); infinity when none runs.
  static double secondsUntilNext();

  // Resumes every routine whose wait is over (those started during this pass wait a frame).
  static void resumeDue();
  static void reset();
};

}  // namespace engine
