// The routine scheduler: resumes coroutines whose waits are over, once per frame.
#include "platform/core/Routine.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

// Start takes the coroutine handle out of its Routine, lists it under owner and name, and runs the
// first step at once. Each step clears the wait in the promise and resumes; the next co_await
// stores a new wait there, which resumeDue tests in later passes. Stopping sets a flag, and sweep
// destroys the stopped, finished or ownerless frames while no step is in progress, so a routine
// may stop itself or others.
void Routine::promise_type::unhandled_exception() {
  try {
    // Rethrowing gives access to the exception's text; both handlers swallow it, so resume()
    // returns normally and step() can restore depth.
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Log::write("Routine ", name, " ended by an exception: ", e.what());
  } catch (...) {
    Log::write("Routine ", name, " ended by an unknown exception");
  }
  finished = true;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

// The deadline is fixed by this call: at game time 10.0 a wait of 0.5 ends at 10.5. A zero or
// negative wait is already over, so it can end in the same frame.
RoutineWait waitForSeconds(float gameSeconds) {
  Routine::Wait w;
  w.kind = Routine::Wait::Kind::GameTime;
  w.until = Time::timeExact() + gameSeconds;
  return {std::move(w)};
}

RoutineWait waitForSecondsRealtime(float realSeconds) {
  Routine::Wait w;
  w.kind = Routine::Wait::Kind::RealTime;
  w.until = Time::unscaledTimeExact() + realSeconds;
  return {std::move(w)};
}

RoutineWait nextFrame() {
  Routine::Wait w;
  w.kind = Routine::Wait::Kind::NextFrame;
  return {std::move(w)};
}

RoutineWait waitUntil(std::function<bool()> condition) {
  Routine::Wait w;
  w.kind = Routine::Wait::Kind::Condition;
  w.condition = std::move(condition);
  return {std::move(w)};
}

namespace {
// Slack for rounding in the clocks: a wait until 2.0 counts as over at 1.9999995 instead of taking
// one more frame.
constexpr double kTolerance = 1e-6;

struct Running {
  Ref<Component> owner;
  const Component* ownerKey = nullptr;
  std::string name;
  Routine::Handle handle;
  int startedFrame = 0;
  bool stopped = false;
};

struct Scheduler {
  std::vector<Running> routines;
  int depth = 0;  // resume passes in progress; handles are destroyed only outside them
};
Scheduler& scheduler() {
  static Scheduler s;
  return s;
}

bool waitIsOver(const Routine::Wait& w) {
  switch (w.kind) {
    case Routine::Wait::Kind::None:
    case Routine::Wait::Kind::NextFrame:
      return true;
    case Routine::Wait::Kind::GameTime:
      return Time::timeExact() + kTolerance >= w.until;
    case Routine::Wait::Kind::RealTime:
      return Time::unscaledTimeExact() + kTolerance >= w.until;
    case Routine::Wait::Kind::Condition:
      // An unset condition counts as met; calling an empty std::function would throw.
      return !w.condition || w.condition();
  }
  return true;
}

void sweep() {
  Scheduler& s = scheduler();
  if (s.depth > 0) return;
  // remove_if applies this once per entry, so each dead frame is destroyed once and the survivors
  // keep their order.
  auto dead = [](Running& r) {
    bool done = r.stopped || r.handle.promise().finished || !r.owner;
    if (done) r.handle.destroy();
    return done;
  };
  s.routines.erase(std::remove_if(s.routines.begin(), s.routines.end(), dead), s.routines.end());
}

// Runs a routine up to its next wait. Returns false when it has finished.
void step(size_t index) {
  Scheduler& s = scheduler();
  // A copy, since a routine started during resume() may reallocate the vector.
  Routine::Handle h = s.routines[index].handle;
  // Cleared before resuming because the next co_await writes its wait here; clearing afterwards
  // would erase it.
  h.promise().wait = {};
  ++s.depth;
  h.resume();  // may start or stop other routines (the vector may grow)
  --s.depth;
}
}  // namespace

// Names need not be unique: a second start under the same name adds a second entry, and stop()
// marks both. With a null owner the routine gets its first step and is then swept.
void Routines::start(Component* owner, std::string_view name, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  h.promise().name = std::string(name);
  Scheduler& s = scheduler();
  s.routines.push_back({Ref<Component>(owner), owner, std::string(name), h, Time::frameCount(), false});
  step(s.routines.size() - 1);
  sweep();
}

void Routines::stop(const Component* owner, std::string_view name) {
  // Marking leaves the frame intact, so a routine that stops itself runs on to its next wait and
  // is swept after the outermost step.
  for (Running& r : scheduler().routines)
    if (r.ownerKey == owner && r.name == name) r.stopped = true;
  sweep();
}

void Routines::stopAll(const Component* owner) {
  for (Running& r : scheduler().routines)
    if (r.ownerKey == owner) r.stopped = true;
  sweep();
}

bool Routines::isRunning(const Component* owner, std::string_view name) {
  for (const Running& r : scheduler().routines)
    if (!r.stopped && r.ownerKey == owner && r.name == name && !r.handle.promise().finished && r.owner) return true;
  return false;
}

size_t Routines::runningCount() {
  size_t n = 0;
  for (const Running& r : scheduler().routines)
    if (!r.stopped && !r.handle.promise().finished && r.owner) ++n;
  return n;
}

double Routines::secondsUntilNext() {
  double next = std::numeric_limits<double>::infinity();
  for (const Running& r : scheduler().routines) {
    if (r.stopped || !r.owner || r.handle.promise().finished) continue;
    const Routine::Wait& w = r.handle.promise().wait;
    switch (w.kind) {
      case Routine::Wait::Kind::None:
      case Routine::Wait::Kind::NextFrame:
      case Routine::Wait::Kind::Condition:
        return 0;
      case Routine::Wait::Kind::GameTime:
        // Game seconds become real ones: 1.0 left at time scale 0.5 gives 2.0. At scale 0 the wait
        // cannot end, so it is left out.
        if (Time::timeScale() > 0)
          next = std::min(next, std::max(0.0, w.until - Time::timeExact()) / Time::timeScale());
        break;
      case Routine::Wait::Kind::RealTime:
        next = std::min(next, std::max(0.0, w.until - Time::unscaledTimeExact()));
        break;
    }
  }
  return next;
}

void Routines::resumeDue() {
  Scheduler& s = scheduler();
  const int frame = Time::frameCount();
  // Only routines that existed when the pass began; one started now runs its first step at once
  // and its next one in the following frame.
  const size_t count = s.routines.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = s.routines[i];
    if (r.stopped || !r.owner || r.handle.promise().finished) continue;
    // Without this test a routine started earlier in the frame would have its nextFrame() wait end
    // in that same frame.
    if (r.startedFrame == frame && r.handle.promise().wait.kind == Routine::Wait::Kind::NextFrame) continue;
    if (!waitIsOver(r.handle.promise().wait)) continue;
    step(i);
  }
  sweep();
}

// Ignores depth, so it may be called only while no routine is being resumed.
void Routines::reset() {
  Scheduler& s = scheduler();
  for (Running& r : s.routines) r.handle.destroy();
  s.routines.clear();
}

}  // namespace engine
