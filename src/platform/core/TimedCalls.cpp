// The queue of timed calls on game time.
#include "platform/core/TimedCalls.h"

#include <algorithm>
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace engine {

namespace {
struct Call {
  Ref<Component> owner;
  bool hasOwner = false;
  const Component* ownerKey = nullptr;  // identity for cancel; never dereferenced
  std::string name;
  double due = 0;
  uint64_t seq = 0;
  std::function<void()> fn;
  bool cancelled = false;
};
struct Queue {
  std::vector<Call> calls;
  uint64_t nextSeq = 1;
};
Queue& queue() {
  static Queue q;
  return q;
}
// Game time at which a call is due; the small tolerance keeps 0.1 s at 100 fps at ten frames.
constexpr double kTolerance = 1e-6;
}  // namespace

void TimedCalls::schedule(Component* owner, std::string_view name, float delaySeconds, std::function<void()> fn) {
  Call c;
  c.owner = owner;
  c.hasOwner = owner != nullptr;
  c.ownerKey = owner;
  c.name = std::string(name);
  c.due = Time::timeExact() + std::max(0.0f, delaySeconds);
  c.seq = queue().nextSeq++;
  c.fn = std::move(fn);
  queue().calls.push_back(std::move(c));
}

void TimedCalls::cancel(const Component* owner, std::string_view name) {
  for (Call& c : queue().calls)
    if (c.ownerKey == owner && c.name == name) c.cancelled = true;
}

void TimedCalls::cancelAll(const Component* owner) {
  for (Call& c : queue().calls)
    if (c.ownerKey == owner) c.cancelled = true;
}

bool TimedCalls::isPending(const Component* owner, std::string_view name) {
  for (const Call& c : queue().calls)
    if (!c.cancelled && c.ownerKey == owner && c.name == name && (!c.hasOwner || c.owner)) return true;
  return false;
}

size_t TimedCalls::pendingCount() {
  size_t n = 0;
  for (const Call& c : queue().calls)
    if (!c.cancelled) ++n;
  return n;
}

double TimedCalls::secondsUntilNext() {
  double next = std::numeric_limits<double>::infinity();
  for (const Call& c : queue().calls)
    if (!c.cancelled && (!c.hasOwner || c.owner)) next = std::min(next, c.due);
  if (next == std::numeric_limits<double>::infinity()) return next;
  const double game = std::max(0.0, next - Time::timeExact());
  if (game <= kTolerance) return 0;
  return Time::timeScale() > 0 ? game / Time::timeScale() : std::numeric_limits<double>::infinity();
}

void TimedCalls::fireDue() {
  Queue& q = queue();
  const double now = Time::timeExact() + kTolerance;
  const uint64_t passStart = q.nextSeq;
  // Decide what is due before firing, so that calls scheduled while firing wait for a later pass.
  std::vector<std::pair<double, uint64_t>> due;
  for (const Call& c : q.calls)
    if (!c.cancelled && c.due <= now && c.seq < passStart) due.emplace_back(c.due, c.seq);
  std::sort(due.begin(), due.end());
  for (const auto& [when, seq] : due) {
    // Look the call up again: an earlier call of this pass may have cancelled it.
    auto it = std::find_if(q.calls.begin(), q.calls.end(), [seq = seq](const Call& c) { return c.seq == seq; });
    if (it == q.calls.end() || it->cancelled) continue;
    it->cancelled = true;                      // fired calls leave the queue below
    if (it->hasOwner && !it->owner) continue;  // the owner was destroyed
    std::function<void()> fn = std::move(it->fn);
    fn();
  }
  q.calls.erase(std::remove_if(q.calls.begin(), q.calls.end(), [](const Call& c) { return c.cancelled; }),
                q.calls.end());
}

void TimedCalls::reset() {
  queue() = Queue{};
}

}  // namespace engine
