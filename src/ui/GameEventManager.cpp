// The game event bus.
#include "ui/GameEventManager.h"

#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace mahjong {

const std::string GameEventManager::GameStateGenerating = "GameStateGenerating";
const std::string GameEventManager::GameStatePlaying = "GameStatePlaying";
const std::string GameEventManager::GameStatePaused = "GameStatePaused";
const std::string GameEventManager::GameStateGameOverLost = "GameStateGameOverLost";
const std::string GameEventManager::GameStateSolving = "GameStateSolving";
const std::string GameEventManager::GameStateGameOverWin = "GameStateGameOverWin";

using engine::ClassState;

// These fields must stay below the state names. Statics in one source file are initialised from
// top to bottom, and state takes its starting value from GameStateGenerating, which has to be
// constructed by then.
std::string GameEventManager::state = ClassState::field(state, GameStateGenerating);
bool GameEventManager::dialogIsVisible = ClassState::field(dialogIsVisible, false);
float GameEventManager::timeSinceLastClick = ClassState::field(timeSinceLastClick, 0);
float GameEventManager::timeWhenGameActionStarted = ClassState::field(timeWhenGameActionStarted, 0);
std::optional<std::vector<engine::Ref<engine::SceneObject>>> GameEventManager::monoStartedEventObjectsToWaitFor =
    ClassState::field(monoStartedEventObjectsToWaitFor, std::nullopt);

GameEventList<GameEvent> GameEventManager::GameStart = ClassState::field(GameStart, {});
GameEventList<GameEvent> GameEventManager::GameOverLost = ClassState::field(GameOverLost, {});
GameEventList<GameEvent> GameEventManager::BoardCreated = ClassState::field(BoardCreated, {});
GameEventList<GameEvent> GameEventManager::GameOverWin = ClassState::field(GameOverWin, {});
GameEventList<GameEvent> GameEventManager::GameInitialize = ClassState::field(GameInitialize, {});
GameEventList<GameEvent> GameEventManager::GamePause = ClassState::field(GamePause, {});
GameEventList<GameEvent> GameEventManager::GameUnpause = ClassState::field(GameUnpause, {});
GameEventList<MonoStartedEvent> GameEventManager::MonoStarted = ClassState::field(MonoStarted, {});
GameEventList<MonoStartedEvent> GameEventManager::MonoAllObjectWaitingHadBeenStarted =
    ClassState::field(MonoAllObjectWaitingHadBeenStarted, {});

// The state and the start time are set before the handlers run, so a GameStart handler already
// reads GameStatePlaying and the new time.
void GameEventManager::TriggerGameStart() {
  state = GameStatePlaying;
  timeWhenGameActionStarted = engine::Time::time();
  GameStart.trigger();
}

// Unlike the start and the two endings, this trigger and the pause, unpause and board ones leave
// state alone: their handlers see whatever was set before.
void GameEventManager::TriggerGameInitialize() {
  GameInitialize.trigger();
}
void GameEventManager::TriggerGamePause() {
  GamePause.trigger();
}
void GameEventManager::TriggerGameUnpause() {
  GameUnpause.trigger();
}
void GameEventManager::TriggerBoardCreated() {
  BoardCreated.trigger();
}

// As with the start, state changes first, so a handler that reads it finds the game already lost.
void GameEventManager::TriggerGameOverLost() {
  state = GameStateGameOverLost;
  GameOverLost.trigger();
}

void GameEventManager::TriggerGameOverWin() {
  state = GameStateGameOverWin;
  GameOverWin.trigger();
}

// The first registration creates the list. An object registered twice has two entries and must
// report its start twice, because each report removes one.
void GameEventManager::AddMonoObjectStartedToWaitFor(engine::SceneObject& object) {
  if (!monoStartedEventObjectsToWaitFor) monoStartedEventObjectsToWaitFor.emplace();
  monoStartedEventObjectsToWaitFor->push_back(engine::Ref<engine::SceneObject>(object));
}

// Tells the MonoStarted handlers first, then crosses the object off, then announces that all have
// started if nobody is left. With A and B registered, A's start leaves B and returns early; B's
// start empties the list and fires the second event. The list stays present and empty afterwards,
// so a later start by any object fires that event again.
void GameEventManager::TriggerMonoStartedEvent(engine::SceneObject& object) {
  if (!MonoStarted.empty()) MonoStarted.trigger(&object);
  // Calling this before any registration is outside the contract; it then behaves as an empty list.
  if (monoStartedEventObjectsToWaitFor) {
    auto& waiting = *monoStartedEventObjectsToWaitFor;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
      if (it->get() == &object) {
        // Erasing invalidates the iterator, so the loop has to end here; it also limits each
        // report to one entry.
        waiting.erase(it);
        break;
      }
    }
    if (!waiting.empty()) return;
  }
  if (!MonoAllObjectWaitingHadBeenStarted.empty())
    MonoAllObjectWaitingHadBeenStarted.trigger(static_cast<engine::SceneObject*>(nullptr));
}

// Called from inside a handler, this does not cut short the round in progress, because trigger
// walks its own copy of the list. The state string and the two time fields keep their values.
void GameEventManager::RemoveAllDelegates() {
  GameUnpause.clear();
  GamePause.clear();
  GameInitialize.clear();
  GameOverWin.clear();
  GameOverLost.clear();
  GameStart.clear();
  MonoStarted.clear();
  dialogIsVisible = false;
}

void GameEventManager::ListDelegates() {
  // The count leaves out destroyed owners while the loop below lists the raw entries, so more
  // names than the count can appear until the next add, remove or trigger prunes the list.
  engine::Log::write("GameEventManager::ListDelegates GameInitialize count=", GameInitialize.count());
  for (const auto& h : GameInitialize.handlers()) engine::Log::write("  ", h.name);
}

}  // namespace mahjong
