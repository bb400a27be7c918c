// The first screen: the 40 counted frames, the wait for the consent choice and the title's load.
#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "support/SceneTest.h"
#include "ui/FirstScreenController.h"

using namespace engine;
using mahjong::FirstScreenController;

namespace {
class FirstScreenTest : public testsupport::SceneTest {
 protected:
  FirstScreenTest() {
    SceneLoader::registerScene(FirstScreenController::kSceneName, [](Scene& s) {
      s.createObject("ScreenController").addComponent<FirstScreenController>();
    });
    SceneLoader::registerScene("TitleScene", [](Scene& s) { s.createObject("Title"); });
  }
  ~FirstScreenTest() override { SceneLoader::clearRegistry(); }
  FirstScreenController& first() { return *scene().findObjectOfType<FirstScreenController>(); }
  // Steps until the screen has started the title's load; the frames it took.
  int framesUntilTheLoadStarts(int limit = 200) {
    for (int frames = 1; frames <= limit; ++frames) {
      step();
      if (scene().name() != FirstScreenController::kSceneName) return -1;
      if (first().async) return frames;
    }
    return 0;
  }
};
}  // namespace

TEST_F(FirstScreenTest, WithAStoredChoiceTheTitleStartsLoadingInTheFortiethFrameAtThirtyPerSecond) {
  ASSERT_TRUE(SceneLoader::loadNow(FirstScreenController::kSceneName));
  EXPECT_EQ(framesUntilTheLoadStarts(), FirstScreenController::kFramesToCount);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  step(3);
  EXPECT_EQ(scene().name(), "TitleScene");
}

TEST_F(FirstScreenTest, WithoutAChoiceNothingIsCountedUntilTheConsentDialogReportsOne) {
  ASSERT_TRUE(SceneLoader::loadNow(FirstScreenController::kSceneName));
  step();
  first().awaitingGDPRChoice = true;  // what the consent service answers for a first launch
  const int counted = FirstScreenController::kFramesToCount - first().counter;
  step(100);
  EXPECT_EQ(FirstScreenController::kFramesToCount - first().counter, counted) << "waiting: no frame counted";
  EXPECT_FALSE(first().async);
  scene().sendMessageToAll("OnGDPRChanged", true);  // the consent dialog's broadcast
  EXPECT_EQ(framesUntilTheLoadStarts(), FirstScreenController::kFramesToCount - counted);
}
