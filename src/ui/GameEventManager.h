// GameEventManager: the class-wide publish/subscribe hub for the moments of one game (ready,
// started, board dealt, won, lost, paused, resumed), the game-state string, and the start barrier
// that waits until every registered object has started.
//
//   GameEventManager::BoardCreated.add({this, "OnBoardCreated", [this] { OnBoardCreated(); }});
//   GameEventManager::TriggerBoardCreated();
//
// A handler is named by its owner and a name, so it can be removed again; the same handler may
// stand in a list more than once and then runs once per entry. A trigger calls the list as it
// stood when the trigger began, synchronously, in the order of subscription. An owner that is an
// engine object (a component) is held as a handle: once it is destroyed its handlers are skipped
// and dropped, so a forgotten unsubscribe can no longer call into a destroyed component.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace mahjong {

// Whose handler it is: the owner's address, to find the handler again, and, when the owner is an
// engine object, its id, to tell whether it is still alive. Any other owner (none, or a test
// fixture) counts as alive for the whole run.
class EventOwner {
 public:
  EventOwner() = default;
  EventOwner(std::nullptr_t) {}
  template <class T>
  EventOwner(const T* owner) : key_(owner), id_(idOf(owner)) {}

  bool isGone() const { return id_ && !engine::Object::isAlive(id_); }
  friend bool operator==(const EventOwner& a, const EventOwner& b) { return a.key_ == b.key_ && a.id_ == b.id_; }

 private:
  template <class T>
  static engine::ObjectId idOf(const T* owner) {
    if (!owner) return {};
    if constexpr (std::is_base_of_v<engine::Object, T>) {
      return static_cast<const engine::Object*>(owner)->id();
    } else if constexpr (std::is_polymorphic_v<T>) {
      const auto* o = dynamic_cast<const engine::Object*>(owner);
      return o ? o->id() : engine::ObjectId{};
    } else {
      return {};
    }
  }

  const void* key_ = nullptr;  // identity only; never dereferenced
  engine::ObjectId id_;        // none for an owner that is not an engine object
};

// A handler with no arguments.
struct GameEvent {
  EventOwner owner;
  std::string name;
  std::function<void()> fn;
};

// A handler told which scene object has started (empty for the all-started event).
struct MonoStartedEvent {
  EventOwner owner;
  std::string name;
  std::function<void(engine::SceneObject*)> fn;
};

template <class Handler>
class GameEventList {
 public:
  void add(Handler h) {
    prune();
    handlers_.push_back(std::move(h));
  }
  // Takes out the most recently added entry of this handler; nothing when it is not there.
  void remove(const Handler& h) {
    prune();
    for (size_t i = handlers_.size(); i-- > 0;) {
      if (handlers_[i].owner == h.owner && handlers_[i].name == h.name) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void clear() { handlers_.clear(); }
  // The entries whose owners are alive.
  size_t count() const {
    return static_cast<size_t>(
        std::count_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return !h.owner.isGone(); }));
  }
  bool empty() const { return count() == 0; }
  template <class... Args>
  void trigger(Args... args) {
    prune();
    const std::vector<Handler> snapshot = handlers_;  // a handler may (un)subscribe during the trigger
    for (const Handler& h : snapshot)
      if (h.fn && !h.owner.isGone()) h.fn(args...);
  }
  const std::vector<Handler>& handlers() const { return handlers_; }

 private:
  // Drops the entries of owners that have been destroyed.
  void prune() {
    handlers_.erase(
        std::remove_if(handlers_.begin(), handlers_.end(), [](const Handler& h) { return h.owner.isGone(); }),
        handlers_.end());
  }

  std::vector<Handler> handlers_;
};

class GameEventManager {
 public:
  // ---- game states ------------------------------------------------------------------------------
  static const std::string GameStateGenerating;
  static const std::string GameStatePlaying;
  static const std::string GameStatePaused;
  static const std::string GameStateGameOverLost;
  static const std::string GameStateSolving;
  static const std::string GameStateGameOverWin;

  // ---- class-wide state (reset with every engine) -----------------------------------------------
  static std::string state;
  static bool dialogIsVisible;
  static float timeSinceLastClick;
  static float timeWhenGameActionStarted;
  // Absent until the first registration; then present (maybe empty) for the rest of the run.
  static std::optional<std::vector<engine::Ref<engine::SceneObject>>> monoStartedEventObjectsToWaitFor;

  // ---- the events ---------------------------------------------------------------------------------
  static GameEventList<GameEvent> GameStart;
  static GameEventList<GameEvent> GameOverLost;
  static GameEventList<GameEvent> BoardCreated;
  static GameEventList<GameEvent> GameOverWin;
  static GameEventList<GameEvent> GameInitialize;
  static GameEventList<GameEvent> GamePause;
  static GameEventList<GameEvent> GameUnpause;
  static GameEventList<MonoStartedEvent> MonoStarted;
  static GameEventList<MonoStartedEvent> MonoAllObjectWaitingHadBeenStarted;

  // ---- triggers -------------------------------------------------------------------------------------
  static void TriggerGameStart();
  static void TriggerGameInitialize();
  static void TriggerGamePause();
  static void TriggerGameUnpause();
  static void TriggerBoardCreated();
  static void TriggerGameOverLost();
  static void TriggerGameOverWin();

  // ---- the start barrier ------------------------------------------------------------------------------
  static void AddMonoObjectStartedToWaitFor(engine::SceneObject& object);
  static void TriggerMonoStartedEvent(engine::SceneObject& object);

  // Empties the lists of GameUnpause, GamePause, GameInitialize, GameOverWin, GameOverLost,
  // GameStart and MonoStarted, and clears dialogIsVisible. BoardCreated, the all-started list and
  // the wait list stay as they are.
  static void RemoveAllDelegates();
  // Writes the GameInitialize subscribers to the debug log.
  static void ListDelegates();
};

}  // namespace mahjong
