// Class-wide state and the scene registry start afresh with every engine.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/ClassState.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"

using namespace engine;

namespace {
// Fields of the kinds the game keeps class-wide: a number, a text, a list.
int gLevel = ClassState::field(gLevel, -1);
std::string gSceneName = ClassState::field(gSceneName, "Title");
// A list takes its start value in braces, and the reset has to bring back the contents, not just
// empty it.
std::vector<int> gQueue = ClassState::field(gQueue, {1, 2});

// Keeps the log off standard error during each test and turns it on again afterwards, since that
// setting outlives the test.
class ClassStateTest : public ::testing::Test {
 protected:
  ClassStateTest() { Log::setStandardError(false); }
  ~ClassStateTest() override { Log::setStandardError(true); }
};
}  // namespace

TEST_F(ClassStateTest, AFieldStartsAtTheValueOnItsLineAndEveryNewEngineSetsItBack) {
  {
    // The inner block ends the first engine before the second is made, so the values set below can
    // be undone only by the new engine.
    Engine first;
    EXPECT_EQ(gLevel, -1);
    EXPECT_EQ(gSceneName, "Title");
    EXPECT_EQ(gQueue, (std::vector<int>{1, 2}));
    gLevel = 7;
    gSceneName = "GameScene";
    gQueue.push_back(3);
  }
  Engine second;
  EXPECT_EQ(gLevel, -1);
  EXPECT_EQ(gSceneName, "Title");
  EXPECT_EQ(gQueue, (std::vector<int>{1, 2}));
}

TEST_F(ClassStateTest, ASceneRegisteredUnderOneEngineIsUnknownToTheNext) {
  {
    Engine first;
    SceneLoader::registerScene("Leftover", [](Scene&) {});
    ASSERT_TRUE(SceneLoader::hasScene("Leftover"));
  }
  Engine second;
  EXPECT_FALSE(SceneLoader::hasScene("Leftover"));
  // Loading an unknown scene by name reports false.
  EXPECT_FALSE(SceneLoader::loadNow("Leftover"));
}
