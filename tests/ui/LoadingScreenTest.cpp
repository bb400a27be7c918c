// Changing scenes through the loading scene.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "support/SceneTest.h"
#include "ui/LoadingScreenController.h"

using namespace engine;
using mahjong::LoadingScreenController;

namespace {
// Fixture with three registered scenes. The loading scene alone holds a LoadingScreenController,
// so any move on to another scene must come from that controller. The registry is static and would
// outlive the test, hence the destructor clears it.
class LoadingScreenTest : public testsupport::SceneTest {
 protected:
  LoadingScreenTest() {
    SceneLoader::registerScene(LoadingScreenController::kSceneName, [](Scene& s) {
      s.createObject("ScreenController").addComponent<LoadingScreenController>();
    });
    for (const char* name : {"TitleScene", "GameScene"})
      SceneLoader::registerScene(name, [](Scene& s) { s.createObject("ScreenController"); });
  }
  ~LoadingScreenTest() override { SceneLoader::clearRegistry(); }
};
}  // namespace

TEST_F(LoadingScreenTest, TheNextSceneOpensAfterTheLoadingScreenHasShownForAFewFrames) {
  LoadingScreenController::GoTo("GameScene");
  step();
  EXPECT_EQ(scene().name(), "LoadingScene");
  // Together with the step above this makes nine frames. The three that follow give the load time
  // to finish without fixing the exact frame in which the new scene opens.
  step(8);
  EXPECT_EQ(scene().name(), "LoadingScene") << "the load starts in the ninth frame";
  step(3);
  EXPECT_EQ(scene().name(), "GameScene");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene") << "the target is kept";
}

TEST_F(LoadingScreenTest, WithNoNextSceneTheLoadingSceneOpensTheTitle) {
  // Enters the loading scene directly instead of through GoTo, so this test names no target and
  // the controller has to fall back to the title. The twelve frames match the total of the test
  // above.
  ASSERT_TRUE(SceneLoader::loadNow("LoadingScene"));
  step(12);
  EXPECT_EQ(scene().name(), "TitleScene");
}
