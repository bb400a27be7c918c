// Changing scenes through the loading scene; its ads: set up on the first passage only, and an
// open interstitial holding the change.
#include <gtest/gtest.h>

#include "content/LoadingScene.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "support/SceneTest.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/LoadingScreenController.h"
#include "ui/ProgressBarAnimator.h"

using namespace engine;
using mahjong::LoadingScreenController;

namespace {
// Follows a change of scene from GoTo() through the loading scene to the target, counting frames
// along the way. The fixture registers a bare loading scene, with neither bar nor ads, and two
// nearly empty targets, so the first tests see the controller's own delays alone. Later tests
// register the loading scene again under the same name, once with a progress bar and once as the
// game builds it. The next scene's name and the first-time flag are static and so last from one
// passage to the next.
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
  // One step brings the loading scene in, eight more leave it up, and the last three cover the
  // start of the load and the change.
  LoadingScreenController::GoTo("GameScene");
  step();
  EXPECT_EQ(scene().name(), "LoadingScene");
  step(8);
  EXPECT_EQ(scene().name(), "LoadingScene") << "the load starts in the ninth frame";
  step(3);
  EXPECT_EQ(scene().name(), "GameScene");
  EXPECT_EQ(LoadingScreenController::nextSceneName, "GameScene") << "the target is kept";
}

TEST_F(LoadingScreenTest, WithNoNextSceneTheLoadingSceneOpensTheTitle) {
  // Loaded directly and not through GoTo(), so no target has been named.
  ASSERT_TRUE(SceneLoader::loadNow("LoadingScene"));
  step(12);
  EXPECT_EQ(scene().name(), "TitleScene");
}

TEST_F(LoadingScreenTest, WithABarTheNewSceneWaitsUntilTheBarsAnimationIsPastMostOfItsWay) {
  // Takes the place of the bare loading scene from the fixture. The bar is created first because
  // the controller needs a pointer to it.
  SceneLoader::registerScene(LoadingScreenController::kSceneName, [](Scene& s) {
    auto& bar = s.createObject("Bar").addComponent<mahjong::ProgressBarAnimator>();
    bar.cycleSeconds = 1.0f;
    auto& screen = s.createObject("ScreenController").addComponent<LoadingScreenController>();
    screen.progressBarAnimator = &bar;
  });
  // Fixes each step at 1/60 s, the amount added to shownFor below.
  setFrameRate(60);
  LoadingScreenController::GoTo("GameScene");
  step();
  ASSERT_EQ(scene().name(), "LoadingScene");
  auto* bar = scene().findObjectOfType<mahjong::ProgressBarAnimator>();
  // Loaded after ten frames, the scene still waits while the bar's animation is short of 0.85.
  double shownFor = 0;
  float lastSeen = 0;
  // The limit of three seconds ends the loop if the scene never changes.
  while (scene().name() == "LoadingScene" && shownFor < 3) {
    // Read before the step, because the step may replace the scene and take the bar with it.
    lastSeen = bar->normalizedTime();
    step();
    shownFor += 1.0 / 60;
  }
  EXPECT_EQ(scene().name(), "GameScene");
  // The last reading was taken before the final step, so it may lie up to one frame short of the
  // activation time.
  EXPECT_GE(lastSeen, LoadingScreenController::kActivationTime - 1.0f / 60) << "the bar was seen to fill";
  // At 60 frames a second, 0.85 s is 51 frames; ten frames would be only about 0.17 s, far outside
  // the tolerance.
  EXPECT_NEAR(shownFor, 0.87, 0.05) << "about 0.85 of a one-second animation, not the ten frames";
}

TEST_F(LoadingScreenTest, OnlyTheFirstPassageOfTheRunSetsUpTheAdsAndAnOpenInterstitialHoldsTheChange) {
  // Installed before the first passage, which is when the ads are set up.
  testsupport::ScriptedAdNetwork* net = &testsupport::ScriptedAdNetwork::install(engine());
  // The game's own loading scene, with its bar and its ad carrier.
  SceneLoader::registerScene(LoadingScreenController::kSceneName, mahjong::content::buildLoadingScene);
  ASSERT_TRUE(LoadingScreenController::isFirstTime);

  LoadingScreenController::GoTo("GameScene");
  step();  // the loading scene comes in
  ASSERT_EQ(scene().name(), "LoadingScene");
  int frame = 0;
  // Stops as soon as the first interstitial is created, or after ten frames, so a missing setup
  // fails the check instead of hanging.
  while (net->interstitials.empty() && frame < 10) {
    step();
    ++frame;
  }
  EXPECT_EQ(frame, 4) << "the first passage sets up the ads in its fourth frame";
  EXPECT_EQ(net->interstitials.size(), 1u);
  EXPECT_EQ(net->banners.size(), 1u);
  EXPECT_FALSE(LoadingScreenController::isFirstTime);
  step(60);
  ASSERT_EQ(scene().name(), "GameScene");

  LoadingScreenController::GoTo("TitleScene");
  step(60);
  ASSERT_EQ(scene().name(), "TitleScene");
  EXPECT_EQ(net->interstitials.size(), 1u) << "later passages leave the ads alone";
  EXPECT_EQ(net->banners.size(), 1u);

  // An ad is loaded by hand before it is shown, since the test plays the network's part.
  testsupport::ScriptedAdNetwork::load(*net->lastInterstitial());
  step();
  mahjong::AdMobController::ShowFullscreen();
  ASSERT_TRUE(mahjong::AdMobController::IsInterstitialOpen());
  LoadingScreenController::GoTo("GameScene");
  // Twice the 60 frames that were enough for each earlier passage, so it is the open ad that holds
  // the change.
  step(120);
  EXPECT_EQ(scene().name(), "LoadingScene") << "nothing moves while the ad is up";
  testsupport::ScriptedAdNetwork::close(*net->lastInterstitial());
  step(60);
  EXPECT_EQ(scene().name(), "GameScene");
}
