// Scene loading at once and in the background, and objects that outlive a scene.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// A single live instance: the first one survives scene loads, later copies destroy themselves.
class Manager : public Component {
  ENGINE_COMPONENT(Manager)
 public:
  // Being static, this outlives scenes and single tests, so the fixture's constructor resets it
  // before each test.
  static inline Manager* instance = nullptr;
  static inline int destroyedCopies = 0;

 protected:
  // The first manager to wake claims the slot and marks its object to survive loads. A later one
  // finds the slot taken, counts itself, asks for its own object to be destroyed and returns
  // before it can claim anything.
  void Awake() override {
    if (instance && instance != this) {
      ++destroyedCopies;
      scene().destroy(gameObject());
      return;
    }
    instance = this;
    gameObject().dontDestroyOnLoad();
  }
  void OnDestroy() override {
    // A discarded copy passes through here too. Without the comparison it would clear the pointer
    // to the manager that is kept.
    if (instance == this) instance = nullptr;
  }
};

class SceneLoaderTest : public testsupport::SceneTest {
 protected:
  SceneLoaderTest() {
    Manager::instance = nullptr;
    Manager::destroyedCopies = 0;
    // Both scenes create their own manager object, so going from Title to Game produces the
    // duplicate that Awake has to remove.
    SceneLoader::registerScene("Title", [](Scene& s) {
      s.createObject("TitleScreen");
      s.createObject("SoundFxManager").addComponent<Manager>();
    });
    SceneLoader::registerScene("Game", [](Scene& s) {
      s.createObject("GameScreen");
      s.createObject("SoundFxManager").addComponent<Manager>();
    });
  }
  // The registry is shared static state; clearing it keeps these scene names out of later tests.
  ~SceneLoaderTest() override { SceneLoader::clearRegistry(); }
};
}  // namespace

TEST_F(SceneLoaderTest, ALoadReplacesTheSceneAtTheFrameEndAndKeepsOneLiveManager) {
  ASSERT_TRUE(SceneLoader::loadNow("Title"));
  Manager* first = Manager::instance;
  ASSERT_NE(first, nullptr);
  SceneLoader::load("Game");
  EXPECT_NE(scene().find("TitleScreen"), nullptr) << "nothing changes before the frame ends";
  step();
  EXPECT_EQ(scene().name(), "Game");
  EXPECT_EQ(scene().find("TitleScreen"), nullptr);
  EXPECT_NE(scene().find("GameScreen"), nullptr);
  // The first frame swaps the scenes; a second one passes before the managers are counted, so the
  // copy has had time to go.
  step();
  EXPECT_EQ(Manager::instance, first);
  EXPECT_EQ(Manager::destroyedCopies, 1);
  EXPECT_EQ(scene().findObjectsOfType<Manager>().size(), 1u) << "look-ups see the kept manager once";
}

TEST_F(SceneLoaderTest, ABackgroundLoadWaitsAtNinetyPercentUntilActivationIsAllowed) {
  ASSERT_TRUE(SceneLoader::loadNow("Title"));
  auto op = SceneLoader::loadAsync("Game");
  // The hold has to be set before the first frame runs, or the load would be free to activate in
  // it.
  op->allowSceneActivation = false;
  step();
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  step(5);
  EXPECT_FALSE(op->isDone());
  EXPECT_EQ(scene().name(), "Title");
  op->allowSceneActivation = true;
  step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
  EXPECT_EQ(scene().name(), "Game");
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsLoggedAndChangesNothing) {
  ASSERT_TRUE(SceneLoader::loadNow("Title"));
  Log::Capture log;
  SceneLoader::load("Nowhere");
  step();
  EXPECT_EQ(scene().name(), "Title");
  EXPECT_TRUE(log.contains("Scene 'Nowhere' couldn't be loaded"));
  // An unknown name still yields an operation, and one that is done without a frame passing, so
  // code that waits on it doesn't wait forever.
  EXPECT_TRUE(SceneLoader::loadAsync("Nowhere")->isDone());
}
