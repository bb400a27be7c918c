// The stand-in title scene: the way on to the level select, by keys.
#include <gtest/gtest.h>

#include "content/Game.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"
#include "ui/LoadingScreenController.h"

using namespace engine;
using mahjong::LoadingScreenController;

namespace {
// Follows the two ways between title and level select by keys alone, with the scenes registered
// for each test and the registry, which is static, cleared after it.
class StandInScenesTest : public testsupport::SceneTest {
 protected:
  StandInScenesTest() { mahjong::content::registerScenes(); }
  ~StandInScenesTest() override { SceneLoader::clearRegistry(); }
};
}  // namespace

TEST_F(StandInScenesTest, TheTitleLeadsToTheLevelSelectAndEscapeLeadsBack) {
  ASSERT_TRUE(SceneLoader::loadNow("TitleScene"));
  step();
  pressKey(Key::Return);
  // Read before the frames run on: the key only names the next scene, and the twelve steps then
  // carry the change through.
  EXPECT_EQ(LoadingScreenController::nextSceneName, "LevelSelectScene");
  step(12);
  ASSERT_EQ(scene().name(), "LevelSelectScene") << "through the loading scene";
  pressKey(Key::Escape);
  step();
  EXPECT_EQ(scene().name(), "TitleScene") << "the level select goes back to the title at once";
}
