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

std::string GameEventManager::state;
bool GameEventManager::dialogIsVisible;
float GameEventManager::timeSinceLastClick;
float GameEventManager::timeWhenGameActionStarted;
std::optional<std::vector<engine::Ref<engine::SceneObject>>> GameEventManager::monoStartedEventObjectsToWaitFor;

GameEventList<GameEvent> GameEventManager::GameStart;
GameEventList<GameEvent> GameEventManager::GameOverLost;
GameEventList<GameEvent> GameEventManager::BoardCreated;
GameEventList<GameEvent> GameEventManager::GameOverWin;
GameEventList<GameEvent> GameEventManager::GameInitialize;
GameEventList<GameEvent> GameEventManager::GamePause;
GameEventList<GameEvent> GameEventManager::GameUnpause;
GameEventList<MonoStartedEvent> GameEventManager::MonoStarted;
GameEventList<MonoStartedEvent> GameEventManager::MonoAllObjectWaitingHadBeenStarted;

namespace {
const bool kRegistered = engine::ClassState::onReset([] {
  GameEventManager::state = GameEventManager::GameStateGenerating;
  GameEventManager::dialogIsVisible = false;
  GameEventManager::timeSinceLastClick = 0;
  GameEventManager::timeWhenGameActionStarted = 0;
  GameEventManager::monoStartedEventObjectsToWaitFor.reset();
  GameEventManager::GameStart.clear();
  GameEventManager::GameOverLost.clear();
  GameEventManager::BoardCreated.clear();
  GameEventManager::GameOverWin.clear();
  GameEventManager::GameInitialize.clear();
  GameEventManager::GamePause.clear();
  GameEventManager::GameUnpause.clear();
  GameEventManager::MonoStarted.clear();
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.clear();
});
}  // namespace

void GameEventManager::TriggerGameStart() {
  state = GameStatePlaying;
  timeWhenGameActionStarted = engine::Time::time();
  GameStart.trigger();
}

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

void GameEventManager::TriggerGameOverLost() {
  state = GameStateGameOverLost;
  GameOverLost.trigger();
}

void GameEventManager::TriggerGameOverWin() {
  state = GameStateGameOverWin;
  GameOverWin.trigger();
}

void GameEventManager::AddMonoObjectStartedToWaitFor(engine::SceneObject& object) {
  if (!monoStartedEventObjectsToWaitFor) monoStartedEventObjectsToWaitFor.emplace();
  monoStartedEventObjectsToWaitFor->push_back(engine::Ref<engine::SceneObject>(object));
}

void GameEventManager::TriggerMonoStartedEvent(engine::SceneObject& object) {
  if (!MonoStarted.empty()) MonoStarted.trigger(&object);
  // Calling this before any registration is outside the contract; it then behaves as an empty list.
  if (monoStartedEventObjectsToWaitFor) {
    auto& waiting = *monoStartedEventObjectsToWaitFor;
    for (auto it = waiting.begin(); it != waiting.end(); ++it) {
      if (it->get() == &object) {
        waiting.erase(it);
        break;
      }
    }
    if (!waiting.empty()) return;
  }
  if (!MonoAllObjectWaitingHadBeenStarted.empty())
    MonoAllObjectWaitingHadBeenStarted.trigger(static_cast<engine::SceneObject*>(nullptr));
}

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
  engine::Log::write("GameEventManager::ListDelegates GameInitialize count=", GameInitialize.count());
  for (const auto& h : GameInitialize.handlers()) engine::Log::write("  ", h.name);
}

}  // namespace mahjong
