// The rate prompt: the launch count, the threshold, later, never and rated, Amazon devices, and
// the manual tracking of a checker a caller counts for.
#include <gtest/gtest.h>

#include "content/ServiceObjects.h"
#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/links/RecordingLinkOpener.h"
#include "services/RateDialogChecker.h"
#include "services/RateDialogController.h"
#include "services/ads/ServiceSettings.h"
#include "support/UiScene.h"

using namespace engine;
using namespace mahjong;

namespace {

// Each launch is a new engine, as a new start of the game is; the store is carried over as the
// player's file would be.
class RateDialogTest : public ::testing::Test {
 protected:
  // Each test therefore begins after one launch, with a count of 1.
  RateDialogTest() { launch(); }
  ~RateDialogTest() override {
    engine_.reset();
    // The scene registry and the log switch outlive the engine, so they are put back by hand for
    // the tests that follow.
    SceneLoader::clearRegistry();
    Log::setStandardError(true);
  }

  // Starts the game again: a fresh engine with the stored keys, the first scene with its checker.
  // Returns whether the prompt came.
  bool launch(const std::string& deviceModel = "Pixel 7") {
    KeyValueStore::Entries kept;
    // The entries are copied out before the reset, because the store goes with its engine. On the
    // very first launch there is no engine and nothing to keep.
    if (engine_) kept = engine_->store().entries();
    engine_.reset();
    SceneLoader::clearRegistry();
    EngineConfig config;
    config.seed = 1;
    engine_ = std::make_unique<Engine>(std::move(config));
    Log::setStandardError(false);
    // Only whole numbers and strings are carried over. A key of another type would be lost between
    // launches.
    for (const auto& [key, e] : kept) {
      if (e.type == KeyValueStore::Type::Int) engine_->store().setInt(key, e.i);
      if (e.type == KeyValueStore::Type::String) engine_->store().setString(key, e.s);
    }
    // Model, links, settings and templates all come before `loadNow`, since the checker in the
    // first scene works with them as soon as frames run.
    Device::setModel(deviceModel);
    links = &RecordingLinkOpener::install();
    ServiceSettings s;
    s.storeDetailsUrl = "market://details";
    s.packageId = "org.example.mahjong";
    s.rateLaunchesPerPrompt = 3;
    ServiceSettings::set(s);
    content::registerServiceTemplates();
    SceneLoader::registerScene("First", [](Scene& scene) {
      Scene::BuildScope build(scene);
      testsupport::makeMainCamera(scene);
      content::addRateDialogChecker(scene);
    });
    SceneLoader::loadNow("First");
    engine_->frame();
    engine_->frame();
    return prompt() != nullptr;
  }
  RateDialogController* prompt() { return SceneLoader::activeScene().findObjectOfType<RateDialogController>(); }
  int runs() { return engine_->store().getInt(RateDialogChecker::kRunsSincePromptKey); }
  void answer(const char* button) {
    RateDialogController* p = prompt();
    ASSERT_TRUE(p);
    if (std::string(button) == "RateYesButton") p->OnRateYesButton();
    if (std::string(button) == "RateLaterButton") p->OnRateLaterButton();
    if (std::string(button) == "RateNeverButton") p->OnRateDontAskAgainButton();
    // Forty frames give the prompt time to act on the answer and remove itself before the test
    // looks again.
    for (int i = 0; i < 40; ++i) engine_->frame();
  }

  std::unique_ptr<Engine> engine_;
  RecordingLinkOpener* links = nullptr;
};

}  // namespace

// The check sees the count left by earlier launches. Launches one to three find 0, 1 and 2 and
// leave 1, 2 and 3; the fourth finds 3, prompts, resets to 0 and counts itself as 1.
TEST_F(RateDialogTest, WithThresholdThreeTheFourthLaunchPromptsAndTheCountStartsAgain) {
  // The first launch happened in the fixture.
  EXPECT_FALSE(prompt());
  EXPECT_EQ(runs(), 1) << "counted after the check";
  EXPECT_FALSE(launch());
  EXPECT_FALSE(launch());
  EXPECT_EQ(runs(), 3);
  EXPECT_TRUE(launch()) << "the fourth launch";
  EXPECT_TRUE(RateDialogController::isVisible);
  EXPECT_EQ(runs(), 1) << "reset by the prompt, then this launch is counted";
}

TEST_F(RateDialogTest, LaterWaitsAnotherRoundNeverAndRatedStopAllPrompts) {
  for (int i = 0; i < 3; ++i) launch();
  answer("RateLaterButton");
  EXPECT_FALSE(prompt()) << "the prompt removes itself";
  // Later sets the count to 0, where the prompt alone had left 1. The next three launches thus
  // find 0, 1 and 2 and stay quiet, and the one after finds 3.
  EXPECT_EQ(runs(), 0);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(launch());
  EXPECT_TRUE(launch()) << "later means another three launches";

  answer("RateNeverButton");
  EXPECT_EQ(engine_->store().getString(RateDialogChecker::kDontAskAgainKey), "yes");
  // Eight launches are more than two rounds of the threshold, so an answer that merely restarted
  // the count would be caught.
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(launch());
}

TEST_F(RateDialogTest, RatingOpensTheStorePageAndMarksThePlayerAsHavingRated) {
  for (int i = 0; i < 3; ++i) launch();
  answer("RateYesButton");
  // Read before the next `launch()`, which installs a new recorder and points `links` at it.
  EXPECT_EQ(links->opened(), (std::vector<std::string>{"market://details?id=org.example.mahjong"}));
  EXPECT_EQ(engine_->store().getString(RateDialogChecker::kHasRatedKey), "yes");
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(launch());
}

TEST_F(RateDialogTest, AnAmazonDeviceIsNeverPromptedAndItsCountKeepsGrowing) {
  for (const char* model : {"Amazon KFTT", "KFSUWI", "KFDOWI"}) {
    SCOPED_TRACE(model);
    // Read anew for each model, as the count carries over: 1, then 6, 11 and 16. All but the first
    // rounds start well beyond the threshold of 3, and still no prompt comes.
    const int before = runs();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(launch(model));
    EXPECT_EQ(runs(), before + 5);
  }
}

TEST_F(RateDialogTest, WithoutAStoreAddressTheFirstSceneHoldsNoCheckerAndNothingIsCounted) {
  ServiceSettings s = ServiceSettings::current();
  s.storeDetailsUrl.clear();
  ServiceSettings::set(s);
  Scene& scene = SceneLoader::activeScene();
  // The address is looked at when the checker is added, so changing the settings after the
  // fixture's launch is enough to get null here.
  EXPECT_EQ(content::addRateDialogChecker(scene), nullptr);
}

TEST_F(RateDialogTest, AManuallyTrackedCheckerCountsNothingAndAsksOnlyWhenACallerSays) {
  // 5 is past the threshold of 3, so a checker that tracked by itself would prompt at once.
  engine_->store().setInt(RateDialogChecker::kRunsSincePromptKey, 5);
  // The fixture's own checker is removed first and a frame is run, so that the manual one can
  // become the instance.
  RateDialogChecker::_instance->gameObject().scene().destroy(RateDialogChecker::_instance->gameObject());
  engine_->frame();
  auto& manual = SceneLoader::activeScene().createObject("Manual").addComponent<RateDialogChecker>();
  ASSERT_TRUE(manual.manual_tracking) << "the default";
  engine_->frame();
  EXPECT_EQ(runs(), 5);
  EXPECT_FALSE(prompt());
  // The comparison is strict: 5 runs are not greater than 5, but they are greater than 4.
  EXPECT_FALSE(manual.ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(5));
  EXPECT_TRUE(manual.ShowDialogIfNumberOfRunSincePromptsIsGreaterThan(4));
  engine_->frame();
  EXPECT_TRUE(prompt());
  EXPECT_EQ(RateDialogChecker::GetInstance(), &manual);
}
