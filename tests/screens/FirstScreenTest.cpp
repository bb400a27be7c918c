// The first scene: the 40 counted frames, the wait for the consent choice with the real consent
// dialog, the makers' switched-off question, the rate prompt on the threshold launch, and the
// title's load.
#include <gtest/gtest.h>

#include "content/FirstScene.h"
#include "content/Game.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/links/RecordingLinkOpener.h"
#include "platform/net/OfflineHttpClient.h"
#include "platform/render/Camera.h"
#include "screens/FirstScreenController.h"
#include "services/GDPRDialog.h"
#include "services/GDPRDialogController.h"
#include "services/RateDialogChecker.h"
#include "services/RateDialogController.h"
#include "services/ads/ServiceSettings.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace mahjong;

namespace {

// Used both as the settings' address and as the key of the scripted reply below; the two must
// match, or the reply is never served.
constexpr const char* kWordingUrl = "https://example.org/gdpr/cst.xml";

// The constructor installs the client, settings and scenes but opens nothing, so a test can first
// put a stored choice, a launch count or other settings in place and then call open() to play a
// launch on them.
class FirstScreenTest : public testsupport::SceneTest {
 protected:
  FirstScreenTest() {
    // The raw pointer is taken before the move: the engine then owns the client, and http merely
    // watches it.
    auto client = std::make_unique<OfflineHttpClient>();
    http = client.get();
    engine().setHttpClient(std::move(client));
    ServiceSettings s;
    s.consentWordingUrl = kWordingUrl;
    ServiceSettings::set(s);
    // The game's own first scene and its dialogs' templates; a bare title to arrive in.
    content::registerScenes();
    SceneLoader::registerScene("TitleScene", [](Scene& title) { title.createObject("Title"); });
  }
  // The registry is static, so the scenes registered here would otherwise still be there for the
  // next test.
  ~FirstScreenTest() override { SceneLoader::clearRegistry(); }
  void open() { ASSERT_TRUE(SceneLoader::loadNow(FirstScreenController::kSceneName)); }
  FirstScreenController& first() { return *scene().findObjectOfType<FirstScreenController>(); }
  // Steps until the screen has started the title's load; the frames it took.
  int framesUntilTheLoadStarts(int limit = 200) {
    // Counts from 1 and steps before looking, so a load begun in the first step gives 1. The
    // result is 0 when the limit runs out and -1 when the scene has already changed, which is why
    // callers that only want "it started" check for more than 0.
    for (int frames = 1; frames <= limit; ++frames) {
      step();
      // Must come before first(), which dereferences the controller found in the current scene
      // without a null check.
      if (scene().name() != FirstScreenController::kSceneName) return -1;
      if (first().async) return frames;
    }
    return 0;
  }
  // The counter runs down from kFramesToCount, so the difference is what has been counted: with 40
  // to count and the counter at 28, 12 frames.
  int countedFrames() { return FirstScreenController::kFramesToCount - first().counter; }
  // A finger's tap on an object of the scene, through the frontmost camera that draws it.
  void tapOn(SceneObject* o) {
    ASSERT_NE(o, nullptr);
    const Camera* cam = nullptr;
    // Of the active cameras that see the object's layer, the one with the greatest depth wins;
    // between equal depths the first found is kept.
    for (Camera* c : Camera::allCameras())
      if (c->isActiveAndEnabled() && c->seesLayer(o->layer()) && (!cam || c->depth > cam->depth)) cam = c;
    ASSERT_NE(cam, nullptr);
    tap(cam->worldToScreenPoint(o->transform().position()).xy());
    advance(0.3);
  }
  // Gives null when no dialog exists, so that tapOn fails its assertion instead of the test
  // crashing.
  SceneObject* consentButton(const char* path) {
    GDPRDialogController* c = GDPRDialogController::instance.get();
    return c ? c->gameObject().find(path) : nullptr;
  }

  OfflineHttpClient* http = nullptr;
};

}  // namespace

TEST_F(FirstScreenTest, WithAStoredChoiceTheTitleStartsLoadingInTheFortiethFrameAtThirtyPerSecond) {
  store().setString(GDPRDialogController::kChoiceKey, "pa");
  open();
  EXPECT_EQ(framesUntilTheLoadStarts(), FirstScreenController::kFramesToCount);
  EXPECT_EQ(Application::targetFrameRate(), 30);
  EXPECT_FALSE(first().awaitingGDPRChoice);
  EXPECT_FALSE(GDPRDialogController::instance) << "no question over a stored choice";
  EXPECT_TRUE(http->requests().empty()) << "nor its wording fetched";
  // The load is asynchronous and has merely started at this point; a few more frames let it finish
  // and the scene change.
  step(3);
  EXPECT_EQ(scene().name(), "TitleScene");
}

TEST_F(FirstScreenTest, WithoutAChoiceNothingIsCountedUntilTheConsentDialogIsAnswered) {
  open();
  step();
  ASSERT_TRUE(first().awaitingGDPRChoice) << "a first launch waits for the answer";
  ASSERT_TRUE(GDPRDialogController::instance) << "and asks the question";
  // A baseline taken after the first step, so the check does not depend on whether that step
  // itself was counted.
  const int counted = countedFrames();
  step(100);  // the wording cannot be had offline, so the dialog asks with its own half a second later
  ASSERT_TRUE(GDPRDialogController::isVisible);
  EXPECT_EQ(countedFrames(), counted) << "waiting: no frame counted";
  EXPECT_FALSE(first().async);

  // "No" does not store anything final by itself: it leads to the second dialog, whose agree
  // button gives "npa". Each tap also advances 0.3 seconds, and the frames after the answer are
  // the ones counted below.
  tapOn(consentButton("GDPRDialog1/NoButton"));
  tapOn(consentButton("GDPRDialog2/AgreeButton"));
  EXPECT_EQ(store().getString(GDPRDialogController::kChoiceKey), "npa");
  EXPECT_FALSE(first().awaitingGDPRChoice) << "the dialog's broadcast ends the wait";
  const int countedAfterTheAnswer = countedFrames();
  EXPECT_GT(countedAfterTheAnswer, counted) << "counting has started again";
  // Counting resumes where it stopped instead of starting over: if 10 of 40 frames are done, the
  // load must start in the 30th from here.
  EXPECT_EQ(framesUntilTheLoadStarts(), FirstScreenController::kFramesToCount - countedAfterTheAnswer);
  step(3);
  EXPECT_EQ(scene().name(), "TitleScene");
}

TEST_F(FirstScreenTest, AQuestionTheMakersSwitchedOffOrNoDialogAtAllDoesNotHoldTheGameUp) {
  struct Case {
    const char* what;
    bool switchedOff;  // else: no template to make the dialog from
  };
  for (const Case c : {Case{"switched off by the wording", true}, Case{"no dialog can be made", false}}) {
    SCOPED_TRACE(c.what);
    // The template is static and the second case blanks it, so it is kept here and put back right
    // after the frames have run, before the next round or test needs it.
    const Template kept = GDPRDialogController::dialogTemplate;
    if (c.switchedOff) {
      http->setReply(kWordingUrl, {200,
                                   "<g><titleText>T</titleText><text1>Q</text1><text2>A</text2>"
                                   "<yesText>Y</yesText><noText>N</noText><enableCheck>no</enableCheck></g>"});
    } else {
      GDPRDialogController::dialogTemplate = Template();
    }
    open();
    const int frames = framesUntilTheLoadStarts();
    GDPRDialogController::dialogTemplate = kept;
    EXPECT_GT(frames, 0) << "the title comes without an answer";
    // Two frames of slack over the plain count, for finding out that there will be no question: up
    // to 42 when 40 are counted.
    EXPECT_LE(frames, FirstScreenController::kFramesToCount + 2);
    EXPECT_FALSE(GDPRDialogController::isVisible) << "and nothing was asked";
    EXPECT_FALSE(store().hasKey(GDPRDialogController::kChoiceKey)) << "nor stored";
    step(3);
    EXPECT_EQ(scene().name(), "TitleScene");
  }
}

TEST_F(FirstScreenTest, TheRateCheckerPromptsOnTheThresholdLaunchAndTheTitleWaitsForTheAnswer) {
  auto& links = RecordingLinkOpener::install();
  // Starts from the current settings so that the fixture's wording address is kept.
  ServiceSettings s = ServiceSettings::current();
  s.storeDetailsUrl = "market://details";
  s.packageId = "org.example.mahjong";
  s.rateLaunchesPerPrompt = 3;
  ServiceSettings::set(s);
  // With the consent choice already stored, the rate prompt is the one thing that can hold the
  // title up.
  store().setString(GDPRDialogController::kChoiceKey, "pa");
  // Three launches counted since the last prompt: this one asks.
  store().setInt(RateDialogChecker::kRunsSincePromptKey, 3);
  open();
  step(2);
  RateDialogController* prompt = scene().findObjectOfType<RateDialogController>();
  ASSERT_TRUE(prompt) << "the threshold launch prompts";
  EXPECT_EQ(store().getInt(RateDialogChecker::kRunsSincePromptKey), 1) << "reset, then this launch counted";
  // Runs 20 frames beyond the full count, so a count that ignored the prompt would have started
  // the load by now.
  step(FirstScreenController::kFramesToCount + 20);
  EXPECT_EQ(scene().name(), FirstScreenController::kSceneName) << "the title does not take the prompt away";
  EXPECT_FALSE(first().async);

  tapOn(prompt->gameObject().find("RateDialog/RateLaterButton"));
  advance(0.6);  // the prompt goes half a second after the answer
  EXPECT_FALSE(RateDialogController::isVisible);
  EXPECT_GT(framesUntilTheLoadStarts(), 0) << "then the title comes";
  EXPECT_TRUE(links.opened().empty()) << "later opens nothing";
}

TEST_F(FirstScreenTest, TheLaunchThatAsksAboutTheAdsIsNotCountedForTheRatePromptTheNextOneIs) {
  ServiceSettings s = ServiceSettings::current();
  s.storeDetailsUrl = "market://details";
  s.packageId = "org.example.mahjong";
  s.rateLaunchesPerPrompt = 0;  // a prompt on every counted launch
  ServiceSettings::set(s);
  open();
  step(2);
  ASSERT_TRUE(GDPRDialogController::instance) << "the consent question";
  // Passing true includes inactive objects, so this rules out a checker that is present but
  // switched off.
  EXPECT_FALSE(scene().findObjectOfType<RateDialogChecker>(true)) << "and no rate checker with it";
  EXPECT_FALSE(RateDialogController::isVisible);
  EXPECT_FALSE(store().hasKey(RateDialogChecker::kRunsSincePromptKey)) << "this launch is not counted";

  // The store outlives the scene, so writing the choice and opening again plays a second launch
  // within one test.
  store().setString(GDPRDialogController::kChoiceKey, "pa");  // answered: the next launch
  open();
  step(2);
  EXPECT_TRUE(scene().findObjectOfType<RateDialogChecker>(true));
  EXPECT_TRUE(RateDialogController::isVisible) << "with a threshold of 0 it asks at once";
}
