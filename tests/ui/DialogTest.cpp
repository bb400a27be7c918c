// Dialogs: pop-in and slides, the class-wide record, the confirm key and the closed message.
#include <gtest/gtest.h>

#include "audio/SoundFxManager.h"
#include "platform/core/Log.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "support/AudioEvents.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"
#include "support/UiScene.h"
#include "ui/GenericDialogController.h"
#include "ui/MessageDialogController.h"
#include "ui/YesNoDialogController.h"

using namespace engine;
using namespace mahjong;

namespace {

// The object a dialog's closed message goes to.
class AnswerReceiver : public Component {
  ENGINE_COMPONENT(AnswerReceiver)
 public:
  // Messages are matched by this name, which is also the one the dialogs send by default. Under
  // another name the receiver would hear nothing.
  AnswerReceiver() { addReceiver<&AnswerReceiver::DialogClosed>("DialogClosed"); }
  // One entry for each message, in order of arrival, so the size tells how often a dialog
  // reported.
  std::vector<float> answers;
  void DialogClosed(float parameter) { answers.push_back(parameter); }
};

class DialogTest : public testsupport::SceneTest {
 protected:
  // The camera sees y from -5 to 5, so a dialog at the default place of y = 12 starts out of view
  // above the screen.
  DialogTest() { testsupport::makeMainCamera(scene()); }

  template <class T = GenericDialogController>
  T& makeDialog(const std::string& name, bool sliding, Vec3 at = {0, 12, 0}) {
    // The scope holds back the creation step until it ends, so that step sees the position, the
    // renderer, the text child and the sliding flag together.
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    o.addComponent<QuadRenderer>();
    SceneObject& text = scene().createObject("Text", &o);
    text.addComponent<TextMesh>().richText = false;
    auto& d = o.addComponent<T>();
    d.useSlidingAnimation = sliding;
    return d;
  }
  // A button of the dialog, to click through its handler.
  GenericButton& button(GenericDialogController& d, const std::string& name) {
    // The dialog is both handler and parent, so clicks report to it and it can find the button
    // among its children. Buttons are added before the first frame, when the dialog looks them up.
    return testsupport::makeButton(scene(), name, {0, 0, 0}, &d, &d.gameObject());
  }
  AnswerReceiver& makeReceiver(const std::string& tag) {
    SceneObject& o = scene().createObject("Receiver");
    // The dialog finds its receiver by tag, so this has to equal the targetTag of its
    // dialogClosedFunction.
    o.setTag(tag);
    return o.addComponent<AnswerReceiver>();
  }
};

}  // namespace

TEST_F(DialogTest, DialogsStartHiddenASlidingOneSlidesOutAndAPoppingOneGoesAtOnce) {
  auto& sliding = makeDialog("Sliding", true, {0, 12, 0});
  auto& popping = makeDialog("Popping", false);
  sliding.transform().setPosition({0, 0, 0});  // moved after its creation step
  step();
  EXPECT_FALSE(popping.gameObject().activeSelf());
  EXPECT_FALSE(popping.getComponent<QuadRenderer>()->enabled());
  // The sliding dialog counts as hidden from the start of its slide-out, although its object stays
  // active until the slide is over.
  EXPECT_FALSE(sliding.IsVisible());
  EXPECT_TRUE(sliding.gameObject().activeSelf());
  // Long enough for the slide-out to end. The y of 12 then shows that it heads for the place noted
  // at creation, not for the point where it stood when it began to move.
  advance(1.6);
  EXPECT_FALSE(sliding.gameObject().activeSelf());
  EXPECT_NEAR(sliding.transform().position().y, 12, 1e-4f) << "it goes back to its authored place";
}

TEST_F(DialogTest, HidingOneDialogWhileAnotherIsUpClearsTheRecord) {
  auto& a = makeDialog("A", true);
  auto& b = makeDialog("B", false);
  step();
  a.SlideToShow();
  EXPECT_TRUE(GenericDialogController::isDialogVisible);
  EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.get(), &a);
  // The record holds one dialog at a time, so showing B replaces A in it.
  b.Show(true, true);
  EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.get(), &b);
  // Hiding B empties the record and does not put A back. Code that asks the record will find no
  // dialog although A is still on the screen.
  b.Show(false, false);
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
  EXPECT_EQ(GenericDialogController::currentlyVisibleDialog.get(), nullptr);
  EXPECT_TRUE(a.IsVisible()) << "the other dialog is still up";
}

TEST_F(DialogTest, WhilePausedASlidingDialogReachesTheCentreButAPoppingOneStaysAtScaleZero) {
  auto& sliding = makeDialog("Sliding", true, {0, 12, 3});
  auto& popping = makeDialog("Popping", false);
  step();
  // Game time stands still from here while advance goes on counting real time, which shows the
  // clock of each animation: the slide finishes, the pop-in does not start to grow.
  Time::setTimeScale(0);
  sliding.Show(true, false);
  popping.Show(true, true);
  advance(1.0);
  EXPECT_NEAR(sliding.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(sliding.transform().position().y, 0, 1e-4f);
  // The slide centres x and y only; the depth stays at the authored 3.
  EXPECT_NEAR(sliding.transform().position().z, 3, 1e-4f);
  EXPECT_EQ(popping.transform().localScale(), (Vec3{0, 0, 0}));
  EXPECT_TRUE(popping.gameObject().activeSelf());
  Time::setTimeScale(1);
  // The pop-in was held, not lost: once game time runs again it grows to full size within 0.6 s.
  advance(0.6);
  EXPECT_EQ(popping.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_NEAR(popping.transform().localEulerAngles().x, 0, 1e-3f);
}

TEST_F(DialogTest, APopInIsPlacedUnderTheScreenCentreOneUnitInFrontOfTheCamera) {
  auto& popping = makeDialog("Popping", false, {3, 3, 0});
  step();
  popping.Show(true, true);
  EXPECT_NEAR(popping.transform().position().x, 0, 1e-4f);
  EXPECT_NEAR(popping.transform().position().y, 0, 1e-4f);
  // The camera stands at z = -10, so one unit in front of it is -9. The authored place (3, 3, 0)
  // plays no part.
  EXPECT_NEAR(popping.transform().position().z, -9, 1e-4f);
  EXPECT_TRUE(popping.getComponent<QuadRenderer>()->enabled());
}

TEST_F(DialogTest, AHiddenPopInCountsAsHiddenAtOnceAndGoesHalfASecondLaterUnlessShownAgain) {
  auto& d = makeDialog("Popping", false);
  step();
  d.Show(true, true);
  advance(0.6);
  d.Show(false, false);
  // Visibility changes inside the call, while the object stays active until its half-second exit
  // is over.
  EXPECT_FALSE(d.IsVisible());
  EXPECT_TRUE(d.gameObject().activeSelf());
  advance(0.6);
  EXPECT_FALSE(d.gameObject().activeSelf());

  d.Show(true, true);
  advance(0.6);
  d.Show(false, false);
  // The exit is 0.2 s into its half second, so a switch-off is still pending when the dialog is
  // shown again.
  advance(0.2);
  d.Show(true, false);  // the player brings it back before it has gone
  // Runs past the moment when the pending switch-off was due, so one that had not been cancelled
  // would show.
  advance(1.0);
  EXPECT_TRUE(d.gameObject().activeSelf());
  EXPECT_TRUE(d.IsVisible());
}

TEST_F(DialogTest, ASlideInDuringASlideOutIsNotUndoneWhenTheSlideOutWouldHaveEnded) {
  auto& d = makeDialog("Sliding", true);
  step();
  d.SlideToShow();
  advance(0.3);
  d.SlideToHide();
  advance(0.2);
  d.SlideToShow();
  // The slide-out began 0.2 s ago and would end well within these 2 s. If its last step survived
  // the new slide-in, the dialog would be switched off here.
  advance(2.0);
  EXPECT_TRUE(d.gameObject().activeSelf());
  EXPECT_NEAR(d.transform().position().y, 0, 1e-4f);
}

TEST_F(DialogTest, SlideToHideNowPutsTheDialogAwayAtOnceButLeavesItActive) {
  auto& d = makeDialog("Sliding", true);
  step();
  d.SlideToShow();
  advance(0.3);
  d.SlideToHideNow();
  // No frame runs after the call, so the authored place is set directly and can be compared
  // exactly.
  EXPECT_EQ(d.transform().position(), (Vec3{0, 12, 0}));
  EXPECT_FALSE(d.IsVisible());
  EXPECT_TRUE(d.gameObject().activeSelf());
}

TEST_F(DialogTest, TheConfirmKeyHidesTheCurrentDialogAtOnceWithoutAClosedMessage) {
  auto& receiver = makeReceiver("Answers");
  auto& d = makeDialog<MessageDialogController>("Message", true);
  // The receiver is properly connected, so an empty list of answers means that no message was
  // sent, not that it had nowhere to go.
  d.dialogClosedFunction.targetTag = "Answers";
  step();
  d.SlideToShow();
  advance(0.3);
  pressKey(Key::Return);
  EXPECT_FALSE(d.gameObject().activeSelf());
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
  EXPECT_TRUE(receiver.answers.empty());
  // Shown again, it is drawn again.
  d.SlideToShow();
  EXPECT_TRUE(d.getComponent<QuadRenderer>()->enabled());
  EXPECT_TRUE(d.gameObject().find("Text")->getComponent<TextMesh>()->enabled());
}

TEST_F(DialogTest, ADialogPutAwayAtOnceLeavesTheConfirmKeyToTheDialogThatIsUp) {
  auto& away = makeDialog<MessageDialogController>("PutAway", true);
  auto& up = makeDialog<MessageDialogController>("Up", true);
  step();
  away.SlideToHideNow();  // hidden but still active, as the board leaves its shuffling notice
  ASSERT_TRUE(away.gameObject().activeSelf());
  up.SlideToShow();
  advance(0.3);
  // The focus controller of the dialog that is up answers the key; nothing else may take it away.
  up.hasButtonController = true;
  // There is no ButtonController in this scene, so with the flag set the key does nothing at all.
  // A dialog that still reacted to it would be seen here.
  pressKey(Key::Return);
  EXPECT_TRUE(up.IsVisible());
  EXPECT_TRUE(up.gameObject().activeSelf());
  up.hasButtonController = false;
  pressKey(Key::Return);
  EXPECT_FALSE(up.gameObject().activeSelf()) << "without a focus controller the dialog that is up dismisses itself";
}

TEST_F(DialogTest, ShowingAgainSwitchesOnWhatHidingSwitchedOffAndNothingElse) {
  auto& d = makeDialog<MessageDialogController>("Message", true);
  // A part the dialog's own content keeps switched off (a spent gem, a star that never shows).
  SceneObject& gem = scene().createObject("Gem", &d.gameObject());
  // Switched off before the first frame, so the dialog never finds this renderer on.
  gem.addComponent<SpriteRenderer>().setEnabled(false);
  step();
  d.SlideToShow();
  EXPECT_FALSE(gem.getComponent<SpriteRenderer>()->enabled()) << "a first showing leaves it off";
  // Hiding has to remember which renderers it switched off. A next showing that simply enabled
  // every renderer would light the gem.
  d.HideWithoutAnimation();
  EXPECT_FALSE(d.getComponent<QuadRenderer>()->enabled());
  d.SlideToShow();
  EXPECT_TRUE(d.getComponent<QuadRenderer>()->enabled()) << "what hiding switched off comes back";
  EXPECT_TRUE(d.gameObject().find("Text")->getComponent<TextMesh>()->enabled());
  EXPECT_FALSE(gem.getComponent<SpriteRenderer>()->enabled()) << "and only that";
}

TEST_F(DialogTest, AContinueButtonStartsTheSceneChangeAndStillSendsTheClosedMessage) {
  bool loadingBuilt = false;
  // The builder only raises a flag, which is enough to see that the scene was loaded.
  SceneLoader::registerScene("LoadingScene", [&](Scene&) { loadingBuilt = true; });
  auto& receiver = makeReceiver("Screen");
  auto& d = makeDialog("EndDialog", false);
  d.dialogClosedFunction = {"DialogClosed", "Screen", 2.5f};
  GenericButton& cont = button(d, "ContinueButton");
  step();
  // The dialog has found the button by its name during the first frame.
  EXPECT_EQ(d.mContinueButton.get(), &cont.gameObject());
  d.HandleButtonClick(&cont);
  // The message goes out inside the click, before the frame in which the new scene is built, so
  // the answers are read before the step.
  EXPECT_EQ(receiver.answers, (std::vector<float>{2.5f}));
  step();
  EXPECT_TRUE(loadingBuilt);
}

TEST_F(DialogTest, AClosedMessageWithoutATargetOrReceiverIsOnlyLogged) {
  auto& d = makeDialog("Dialog", false);
  step();
  Log::Capture log;
  d.dialogClosedFunction.targetTag = "Nobody";
  // No object carries the tag, so the lookup itself fails. The null button matches none of the
  // dialog's own, yet the message is still attempted.
  d.HandleButtonClick(nullptr);
  EXPECT_TRUE(log.contains("Nobody"));
  // This object is found by its tag but has no component that takes the message, which is a
  // separate failure with its own log text.
  scene().createObject("Mute").setTag("Mute");
  d.dialogClosedFunction.targetTag = "Mute";
  d.HandleButtonClick(nullptr);
  EXPECT_TRUE(log.contains("DialogClosed has no receiver on Mute"));
}

TEST_F(DialogTest, AMessageDialogShowsItsTextAndItsOkButtonSlidesItOut) {
  auto& receiver = makeReceiver("Screen");
  auto& d = makeDialog<MessageDialogController>("Message", true);
  d.dialogClosedFunction.targetTag = "Screen";
  GenericButton& ok = button(d, "OkButton");
  step();
  d.Show(true, false, "Sorry, there's\nno more shuffles.");
  EXPECT_EQ(d.gameObject().find("Text")->getComponent<TextMesh>()->text, "Sorry, there's\nno more shuffles.");
  advance(0.3);
  d.HandleButtonClick(&ok);
  // One click on the button both hides the dialog and sends the message; the object goes inactive
  // only after the slide-out.
  EXPECT_FALSE(d.IsVisible());
  EXPECT_EQ(receiver.answers.size(), 1u);
  advance(1.6);
  EXPECT_FALSE(d.gameObject().activeSelf());
}

TEST_F(DialogTest, AYesNoDialogRecordsTheAnswerWithoutHidingAndForgetsItWhenShownAgain) {
  auto& receiver = makeReceiver("Screen");
  auto& d = makeDialog<YesNoDialogController>("Question", false);
  d.dialogClosedFunction.targetTag = "Screen";
  GenericButton& yes = button(d, "YesButton");
  GenericButton& no = button(d, "NoButton");
  step();
  d.SetText("Watch a video?");
  // The text of this dialog comes from SetText, and the string given to Show is not used.
  d.Show(true, true, "ignored");
  EXPECT_EQ(d.gameObject().find("Text")->getComponent<TextMesh>()->text, "Watch a video?");
  d.HandleButtonClick(&yes);
  EXPECT_TRUE(d.isYes);
  // An answer does not close the dialog, so hiding it takes a separate call.
  EXPECT_TRUE(d.IsVisible());
  // Showing the dialog clears the earlier yes. Checking this before the second click keeps the
  // reset apart from the effect of the No button.
  d.Show(true, true, "");
  EXPECT_FALSE(d.isYes);
  d.HandleButtonClick(&no);
  EXPECT_FALSE(d.isYes);
  // One message for each click; showing the dialog again sends none.
  EXPECT_EQ(receiver.answers.size(), 2u);
}

TEST_F(DialogTest, SlidingInPlaysTheSlidingSoundAndAPopInPlaysTheDialogsOwnSource) {
  SoundFxManager& sfx = scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
  sfx.menuSlidingSound = testsupport::makeClip("menu_sliding", 0.3f);
  // Recording starts before the dialogs exist, so sounds from their first frame would be counted
  // too.
  auto& rec = testsupport::recordAudio(engine());
  auto& sliding = makeDialog("Sliding", true);
  auto& popping = makeDialog("Popping", false);
  popping.gameObject().addComponent<AudioSource>().clip = testsupport::makeClip("popup_open", 0.3f);
  step();
  sliding.SlideToShow();
  popping.Show(true, true);
  step();
  // The dialog already slid out in the first frame, so a count of one also shows that this
  // starting slide-out is silent.
  EXPECT_EQ(testsupport::startsOf(rec, "menu_sliding"), 1u);
  EXPECT_EQ(testsupport::startsOf(rec, "popup_open"), 1u);
}
