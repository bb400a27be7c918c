// The queue of timed calls (Component::invoke) on game time.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class Component;

class TimedCalls {
 public:
  // A call with no owner fires regardless of any object (the engine's own delayed work).
  static void schedule(Component* owner, std::string_view name, float delaySeconds, std::function<void()> fn);
  static void cancel(const Component* owner, std::string_view name);
  static void cancelAll(const Component* owner);
  static bool isPending(const Component* owner, std::string_view name);
  static size_t pendingCount();
  // Real seconds until the next call is due at the current time scale (0 if one is due now;
  // infinity when none is pending or game time stands still).
  static double secondsUntilNext();

  // ---- driven by the frame loop ---------------------------------------------------------------
  // Fires, in due order, every call scheduled before this pass whose time has come.
  static void fireDue();
  static void reset();
};

}  // namespace engine
