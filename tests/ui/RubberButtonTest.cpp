// Rubber buttons and their kinds: the order of pre-click, sound and click, validity, and variants.
#include <gtest/gtest.h>

#include "audio/SoundFxManager.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "support/AudioEvents.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"
#include "support/UiScene.h"
#include "ui/CloseDialogButton.h"
#include "ui/GenericDialogController.h"
#include "ui/GoButton.h"
#include "ui/InfoButton.h"
#include "ui/OptionsButton.h"
#include "ui/RubberButton.h"
#include "ui/SelectableButton.h"

using namespace engine;
using namespace mahjong;

namespace {

// Drives buttons with simulated pointer input and checks what a recording handler and a recording
// audio device saw, and in what order. The constructor sets up the camera, the sound manager with
// its click clip, the recorder and the handler, so they stand before a test makes its button.
// Buttons sit at the world origin, and centre holds the matching screen point for presses. A click
// may come well after the release, so tests advance the clock before they count clicks or conclude
// that none came. Handler entries have the form "click Name", which lets one string comparison
// check kind, button and order.
class RubberButtonTest : public testsupport::SceneTest {
 protected:
  RubberButtonTest() {
    testsupport::makeMainCamera(scene());
    sfx = &scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
    sfx->buttonClickSound = testsupport::makeClip("button_click", 0.1f);
    recorder = &testsupport::recordAudio(engine());
    handler = &scene().createObject("Handler").addComponent<testsupport::RecordingHandler>();
    centre = testsupport::screenOf({0, 0, 0});
  }
  // Runs one frame after creating the button, so a test never presses one that has not been
  // through a frame. Buttons made here share the same spot, so a test that makes several has to
  // switch the earlier ones off.
  template <class T = RubberButton>
  T& make(const std::string& name) {
    T& b = testsupport::makeButton<T>(scene(), name, {0, 0, 0}, handler);
    step();
    return b;
  }
  // Press at the centre, wait, move by `offset` pixels and release there.
  void pressAndRelease(double heldSeconds, Vec2 offset = {0, 0}) {
    pointerDown(centre);
    step();
    // The wait comes before the move, so the pointer is held still at the centre for this time.
    // The steps around it make the whole press a few frames longer than heldSeconds.
    advance(heldSeconds);
    // The move gets a frame of its own before the release, so the button sees the pointer at its
    // new place while still pressed.
    pointerMove(centre + offset);
    step();
    pointerUp(centre + offset);
    step();
  }
  SoundFxManager* sfx;
  RecordingAudioDevice* recorder;
  testsupport::RecordingHandler* handler;
  Vec2 centre;
};

}  // namespace

TEST_F(RubberButtonTest, ATapGivesThePreClickTheSoundAndAboutAFifteenthOfASecondLaterTheClickAlsoWhilePaused) {
  // The second pass stops game time altogether. Growth, sound and click must then still happen,
  // which they can only do on real time.
  for (float timeScale : {1.0f, 0.0f}) {
    handler->calls.clear();
    recorder->clear();
    Time::setTimeScale(timeScale);
    RubberButton& b = make("PlayButton" + std::to_string(static_cast<int>(timeScale)));
    const std::string name = b.gameObject().name();
    tap(centre);
    // Right after the tap the click is still pending, so the pre-click stands alone. This is an
    // ASSERT because the next line reads the first entry.
    ASSERT_EQ(handler->names(), (std::vector<std::string>{"preclick " + name})) << "scale " << timeScale;
    const float releasedAt = handler->calls[0].realTime;
    const auto sounds = testsupport::starts(*recorder);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].clip, "button_click");
    EXPECT_NEAR(sounds[0].time, releasedAt, 1e-4);
    step();
    EXPECT_GT(b.transform().localScale().x, 1.0f) << "it grows first";
    advance(0.3);
    ASSERT_EQ(handler->names(), (std::vector<std::string>{"preclick " + name, "click " + name}));
    // The click is due 0.15 seconds after the release. The tolerance of 0.04 accepts 0.11 to 0.19
    // and so leaves room for the click falling on a frame boundary.
    EXPECT_NEAR(handler->calls[1].realTime - releasedAt, 0.15f, 0.04f);
    EXPECT_EQ(b.transform().localScale(), (Vec3{1, 1, 1}));
    // The next pass puts its button on the same spot, and this one must not catch that tap.
    b.gameObject().setActive(false);
  }
}

TEST_F(RubberButtonTest, AnInvalidReleaseGivesOnlyThePreClick) {
  struct Case {
    double held;
    Vec2 moved;  // pixels; 100 pixels are one world unit here
    bool clicks;
  };
  // Neighbouring rows bracket one limit at a time. How far the pointer may move depends on the
  // time held: 40 pixels (0.4 units) pass after 0.1 seconds, yet 30 pixels (0.3 units) fail after
  // a full second.
  const Case cases[] = {
      {0.1, {0, 0}, true},    // a tap
      {0.1, {40, 0}, true},   // a little wobble: under half a unit
      {0.1, {60, 0}, false},  // over half a unit and over 20 pixels
      {1.0, {10, 0}, true},   // slow, but hardly moved
      {1.0, {30, 0}, false},  // slow and moved
      {3.2, {0, 0}, false},   // held over 3 s
  };
  int n = 0;
  for (const Case& c : cases) {
    RubberButton& b = make("B" + std::to_string(n++));
    handler->calls.clear();
    recorder->clear();
    pressAndRelease(c.held, c.moved);
    // Waits past the click delay. Without this a count of zero would prove nothing, as a valid
    // click would not have arrived yet either.
    advance(0.3);
    const std::string name = b.gameObject().name();
    EXPECT_EQ(handler->count("preclick " + name), 1u);
    EXPECT_EQ(handler->count("click " + name), c.clicks ? 1u : 0u) << "held " << c.held << " moved " << c.moved.x;
    EXPECT_EQ(testsupport::startsOf(*recorder, "button_click"), c.clicks ? 1u : 0u);
    EXPECT_EQ(b.mIsClicked, c.clicks);
    b.gameObject().setActive(false);
  }
}

TEST_F(RubberButtonTest, TheButtonsOwnClickSoundIsPlayedOnTapsButTheKeyPathPlaysTheSharedOne) {
  RubberButton& b = make("HintButton");
  b.clickSound = testsupport::makeClip("hint_click", 0.1f);
  tap(centre);
  // Lets the tap's click arrive before the key press, so the two pairs of calls cannot interleave.
  advance(0.3);
  // Enters the button directly, without a pointer. It gives the same pre-click and click as a tap,
  // and only the choice of sound differs.
  b.HandleKeyDownFromNonTouch();
  advance(0.3);
  const auto sounds = testsupport::starts(*recorder);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].clip, "hint_click");
  EXPECT_EQ(sounds[1].clip, "button_click");
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"preclick HintButton", "click HintButton",
                                                        "preclick HintButton", "click HintButton"}));
}

TEST_F(RubberButtonTest, ASelectableButtonClicksOnThePressAndItsReleaseIsNotASecondClick) {
  SceneObject* selected;
  SelectableButton* b;
  {
    Scene::BuildScope build(scene());
    b = &testsupport::makeButton<SelectableButton>(scene(), "ClassicTiles", {0, 0, 0}, handler);
    // The child exists before the first frame runs. After that frame the button must have hidden
    // it, and it stays hidden until ShowSelectedState.
    selected = &scene().createObject("SelectedState", &b->gameObject());
  }
  step();
  EXPECT_FALSE(selected->activeSelf());
  pointerDown(centre);
  step();
  // The click is already there while the pointer is still down, with no pre-click before it. The
  // pre-click follows only on the release, the reverse of a plain rubber button.
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click ClassicTiles"}));
  EXPECT_FALSE(b->downStateLayer->activeSelf());
  EXPECT_EQ(testsupport::startsOf(*recorder, "button_click"), 1u);
  pointerUp(centre);
  // Long enough for a delayed click like the plain button's to show up, so the unchanged click
  // count means something.
  advance(0.3);
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click ClassicTiles", "preclick ClassicTiles"}));
  b->ShowSelectedState();
  EXPECT_TRUE(selected->activeSelf());
}

TEST_F(RubberButtonTest, AnInfoButtonKeepsItsLooksOnAndClicksAFifteenthOfASecondLaterOnGameTime) {
  InfoButton& b = make<InfoButton>("InfoButton");
  pointerDown(centre);
  step();
  // The layer is off only while the pointer is down. It returns with the release, before the
  // click, and is still on after it.
  EXPECT_FALSE(b.downStateLayer->activeSelf());
  pointerUp(centre);
  step();
  EXPECT_TRUE(b.downStateLayer->activeSelf());
  EXPECT_FALSE(b.highlighter->activeSelf()) << "a pointer press lights no focus ring (it would stay lit)";
  // The two waits bracket the delay: no click after about 0.1 seconds, one click after about 0.2.
  advance(0.1);
  EXPECT_EQ(handler->count("click InfoButton"), 0u);
  advance(0.1);
  EXPECT_EQ(handler->count("click InfoButton"), 1u);
  EXPECT_TRUE(b.downStateLayer->activeSelf());
}

TEST_F(RubberButtonTest, AnOptionsButtonClicksEvenAfterALongHold) {
  make<OptionsButton>("OptionsButton");
  // Breaks both limits of a plain rubber button at once: 4 seconds is more than 3, and 200 pixels
  // are 2 world units.
  pressAndRelease(4.0, {200, 0});
  advance(0.3);
  EXPECT_EQ(handler->count("click OptionsButton"), 1u);
}

TEST_F(RubberButtonTest, ACloseButtonHidesItsDialogAtOnceBeforeTheClickByTapOrByKey) {
  GenericDialogController* dialog;
  {
    Scene::BuildScope build(scene());
    SceneObject& d = scene().createObject("HelpDialog");
    d.addComponent<QuadRenderer>();
    dialog = &d.addComponent<GenericDialogController>();
  }
  auto& close = testsupport::makeButton<CloseDialogButton>(scene(), "CloseButton", {0, 0, 0}, handler);
  close.dialog = &dialog->gameObject();
  step();
  // Both passes use the same dialog and button, so the second also shows that a closed dialog can
  // be opened and closed again.
  for (bool byKey : {false, true}) {
    handler->calls.clear();
    dialog->Show(true, false);
    advance(0.6);
    if (byKey)
      close.HandleKeyDownFromNonTouch();
    else
      tap(centre);
    advance(0.3);
    EXPECT_FALSE(dialog->gameObject().activeSelf());
    EXPECT_FALSE(dialog->getComponent<QuadRenderer>()->enabled());
    // This flag is read through the class, not through one dialog. If closing left it set, it
    // would report a visible dialog when none is.
    EXPECT_FALSE(GenericDialogController::isDialogVisible);
    EXPECT_EQ(handler->count("click CloseButton"), 1u) << (byKey ? "key" : "tap");
    EXPECT_FALSE(close.downStateLayer->activeSelf());
  }
}

TEST_F(RubberButtonTest, AGoButtonSwitchesItselfOffInsteadOfClicking) {
  GoButton& b = make<GoButton>("GoButton");
  tap(centre);
  advance(0.3);
  // The wait before this is long enough for a normal click, so the handler list below, with its
  // pre-click alone, shows that the click was replaced and not just late.
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"preclick GoButton"}));
}
