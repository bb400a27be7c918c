// The game event bus: subscription counts, the start barrier, and what RemoveAllDelegates keeps.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "support/SceneTest.h"
#include "ui/GameEventManager.h"

using mahjong::GameEvent;
using mahjong::GameEventManager;
using mahjong::MonoStartedEvent;

namespace {
// A subscriber that is a component, as the game screen is.
class Listener : public engine::Component {
  // It needs nothing more, as the tests use only its lifetime as the owner of a subscription.
  ENGINE_COMPONENT(Listener)
};

// The fixture itself owns most of the subscriptions, so an owner need not be a component.
class GameEventManagerTest : public testsupport::SceneTest {
 protected:
  int calls = 0;
  // Builds a new entry each time, with the same owner and, by default, the same name. Two lambdas
  // cannot be compared, so remove() has to match by owner and name, and a fresh counter() can take
  // out an earlier one.
  GameEvent counter(const char* name = "count") {
    return {this, name, [this] { ++calls; }};
  }
};
}  // namespace

TEST_F(GameEventManagerTest, ATriggerWithoutSubscribersOnlyChangesTheState) {
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStateGenerating);
  // Moves the clock on, so that the start time checked below is not simply zero.
  advance(1.0);
  GameEventManager::TriggerGameStart();
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStatePlaying);
  EXPECT_FLOAT_EQ(GameEventManager::timeWhenGameActionStarted, engine::Time::time());
  GameEventManager::TriggerGameOverWin();
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStateGameOverWin);
  // Triggered after a win, so a pause that did write the state would be seen.
  GameEventManager::TriggerGamePause();
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStateGameOverWin) << "pausing leaves the state alone";
  GameEventManager::TriggerGameOverLost();
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStateGameOverLost);
}

TEST_F(GameEventManagerTest, AHandlerAddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
  GameEventManager::BoardCreated.add(counter());
  GameEventManager::BoardCreated.add(counter());
  GameEventManager::TriggerBoardCreated();
  EXPECT_EQ(calls, 2);
  // Takes out one of the two equal entries: the calls go from 2 to 3 in the next trigger, not to
  // 4.
  GameEventManager::BoardCreated.remove(counter());
  GameEventManager::TriggerBoardCreated();
  EXPECT_EQ(calls, 3);
  // The owner is the same but the name is not, so nothing is removed and one entry remains.
  GameEventManager::BoardCreated.remove(counter("another"));
  EXPECT_EQ(GameEventManager::BoardCreated.count(), 1u);
}

// The first trigger runs only the adder, which subscribes a counter. The second runs the adder
// again and that one counter, so the count is 1 and the counter added in this round waits its
// turn.
TEST_F(GameEventManagerTest, AHandlerThatSubscribesDuringATriggerRunsFromTheNextOne) {
  GameEventManager::GameStart.add({this, "adder", [this] { GameEventManager::GameStart.add(counter()); }});
  GameEventManager::TriggerGameStart();
  EXPECT_EQ(calls, 0);
  GameEventManager::TriggerGameStart();
  EXPECT_EQ(calls, 1);
}

TEST_F(GameEventManagerTest, TheBarrierFiresWhenTheLastAwaitedObjectHasStarted) {
  engine::SceneObject& screen = scene().createObject("GameScreen");
  std::vector<std::string> started;
  int allStarted = 0;
  GameEventManager::MonoStarted.add({this, "started", [&](engine::SceneObject* o) { started.push_back(o->name()); }});
  // Subscribers to the all-started event get null in place of an object. This one starts the game
  // itself, which is why the state below is Playing without a direct call from the test.
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.add({this, "all", [&](engine::SceneObject* o) {
                                                              EXPECT_EQ(o, nullptr);
                                                              ++allStarted;
                                                              GameEventManager::TriggerGameStart();
                                                            }});
  GameEventManager::AddMonoObjectStartedToWaitFor(screen);
  GameEventManager::AddMonoObjectStartedToWaitFor(screen);
  GameEventManager::TriggerMonoStartedEvent(screen);
  EXPECT_EQ(allStarted, 0) << "registered twice: one report takes out one entry";
  GameEventManager::TriggerMonoStartedEvent(screen);
  EXPECT_EQ(allStarted, 1);
  EXPECT_EQ(GameEventManager::state, GameEventManager::GameStatePlaying);
  engine::SceneObject& stranger = scene().createObject("Stranger");
  GameEventManager::TriggerMonoStartedEvent(stranger);
  EXPECT_EQ(allStarted, 2) << "an empty wait list fires again, also for an object never awaited";
  // The single-object event is raised for each report, including the first one, when the barrier
  // still held, and the stranger's.
  EXPECT_EQ(started, (std::vector<std::string>{"GameScreen", "GameScreen", "Stranger"}));
}

TEST_F(GameEventManagerTest, RemoveAllDelegatesKeepsTheBoardCreatedAndAllStartedSubscribers) {
  // The same counter joins four lists, so one number tells whether any of them still calls it.
  for (auto* list : {&GameEventManager::GameStart, &GameEventManager::GamePause, &GameEventManager::GameOverWin,
                     &GameEventManager::BoardCreated})
    list->add(counter());
  int allStarted = 0;
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.add({this, "all", [&](engine::SceneObject*) { ++allStarted; }});
  GameEventManager::dialogIsVisible = true;
  GameEventManager::RemoveAllDelegates();
  // These three lists must be empty now, so the count stays at 0 until the board-created trigger
  // raises it to 1.
  GameEventManager::TriggerGameStart();
  GameEventManager::TriggerGamePause();
  GameEventManager::TriggerGameOverWin();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(GameEventManager::dialogIsVisible);
  GameEventManager::TriggerBoardCreated();
  EXPECT_EQ(calls, 1);
  engine::SceneObject& o = scene().createObject("Any");
  // Registers one object and reports it at once, which empties the wait list and so raises the
  // all-started event.
  GameEventManager::AddMonoObjectStartedToWaitFor(o);
  GameEventManager::TriggerMonoStartedEvent(o);
  EXPECT_EQ(allStarted, 1);
}

TEST_F(GameEventManagerTest, ADestroyedSubscriberThatNeverUnsubscribedIsNotCalledAndLeavesTheList) {
  engine::SceneObject& goner = scene().createObject("Goner");
  engine::SceneObject& stayer = scene().createObject("Stayer");
  auto* gone = &goner.addComponent<Listener>();
  auto* stays = &stayer.addComponent<Listener>();
  std::vector<std::string> called;
  // Both entries share the name "created" and differ in owner, so dropping the dead one must go by
  // its owner.
  GameEventManager::BoardCreated.add({gone, "created", [&] { called.push_back("goner"); }});
  GameEventManager::BoardCreated.add({stays, "created", [&] { called.push_back("stayer"); }});
  GameEventManager::MonoAllObjectWaitingHadBeenStarted.add(
      {gone, "all", [&](engine::SceneObject*) { called.push_back("goner all-started"); }});
  GameEventManager::TriggerBoardCreated();
  EXPECT_EQ(called, (std::vector<std::string>{"goner", "stayer"}));

  scene().destroy(goner);
  step();  // destruction happens at the end of the frame
  called.clear();
  // Both kinds of event are raised after the destruction, since the destroyed object had
  // subscribed to each; neither may call it.
  GameEventManager::TriggerBoardCreated();
  GameEventManager::AddMonoObjectStartedToWaitFor(stayer);
  GameEventManager::TriggerMonoStartedEvent(stayer);
  EXPECT_EQ(called, (std::vector<std::string>{"stayer"}));
  EXPECT_EQ(GameEventManager::BoardCreated.count(), 1u);
  EXPECT_EQ(GameEventManager::BoardCreated.handlers().size(), 1u) << "the dead entry is dropped";
  // The goner's was the sole subscription here, so with it dropped the list is empty.
  EXPECT_TRUE(GameEventManager::MonoAllObjectWaitingHadBeenStarted.empty());
}
