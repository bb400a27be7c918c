// GameEventManager: the class-wide publish/subscribe hub for the moments of one game (ready,
// started, board dealt, won, lost, paused, resumed), the game-state string, and the start barrier
// that waits until every registered object has started.
//
//   GameEventManager::BoardCreated.add({this, "OnBoardCreated", [this] { OnBoardCreated(); }});
//   GameEventManager::TriggerBoardCreated();
//
// A handler is named by its owner and a name, so it can be removed again; the same handler may
// stand in a list more than once and then runs once per entry. A trigger calls the list as it
// stood when the trigger began, synchronously, in the order of subscription.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace mahjong {

// A handler with no arguments.
struct GameEvent {
  const void* owner = nullptr;
  std::string name;
  std::function<void()> fn;
};

// A handler told which scene object has started (empty for the all-started event).
struct MonoStartedEvent {
  const void* owner = nullptr;
  std::string name;
  std::function<void(engine::SceneObject*)> fn;
};

template <class Handler>
class GameEventList {
 public:
  void add(Handler h) { handlers_.push_back(std::move(h)); }
  // Takes out the most recently added entry of this handler; nothing when it is not there.
  void remove(const Handler& h) {
    for (size_t i = handlers_.size(); i-- > 0;) {
      if (handlers_[i].owner == h.owner && handlers_[i].name == h.name) {
        handlers_.erase(handlers_.begin() + static_cast<std::ptrdiff_t>(i));
        return;
      }
    }
  }
  void clear() { handlers_.clear(); }
  size_t count() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }
  template <class... Args>
  void trigger(Args... args) const {
    const std::vector<Handler> snapshot = handlers_;  // a handler may (un)subscribe during the trigger
    for (const Handler& h : snapshot)
      if (h.fn) h.fn(args...);
  }
  const std::vector<Handler>& handlers() const { return handlers_; }

 private:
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
