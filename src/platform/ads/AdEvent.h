// AdEvent: one event of an ad object (loaded, failed to load, closed, ...) with one handler.
//
// Ad networks deliver their events on threads of their own, as mobile SDKs do, so an event may
// fire on any thread while the game sets or clears its handler on the main thread. Setting a
// handler replaces the previous one, so a handler can never be registered twice. A handler runs
// on the thread that fires the event: the game's handlers hand their work to the main thread
// (engine::MainThread::post) and touch nothing else.
#pragma once

#include <functional>
#include <mutex>
#include <string>

namespace engine::ads {

template <class... Args>
class AdEvent {
 public:
  using Handler = std::function<void(Args...)>;

  void set(Handler handler) {
    std::lock_guard lock(mutex_);
    handler_ = std::move(handler);
  }
  void clear() { set(nullptr); }
  bool isSet() const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(handler_);
  }
  // Calls the handler, if any, on the calling thread (outside the lock, so it may set handlers).
  void fire(Args... args) const {
    Handler h;
    {
      std::lock_guard lock(mutex_);
      h = handler_;
    }
    if (h) h(args...);
  }

 private:
  mutable std::mutex mutex_;
  Handler handler_;
};

struct Reward {
  std::string type;
  double amount = 0;
};

// The events every ad object has.
struct AdEvents {
  AdEvent<> loaded;
  AdEvent<std::string> failedToLoad;  // the network's message
  AdEvent<> opening;                  // a full-screen ad is about to cover the game
  AdEvent<> closed;
  AdEvent<> leavingApplication;  // the player followed the ad out of the game
  void clearAll() {
    loaded.clear();
    failedToLoad.clear();
    opening.clear();
    closed.clear();
    leavingApplication.clear();
  }
};

// A rewarded video adds when it starts playing and when it grants its reward.
struct RewardedAdEvents : AdEvents {
  AdEvent<> started;
  AdEvent<Reward> rewarded;
  void clearAll() {
    AdEvents::clearAll();
    started.clear();
    rewarded.clear();
  }
};

}  // namespace engine::ads
