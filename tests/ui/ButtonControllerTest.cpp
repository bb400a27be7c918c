// The remote and game-pad focus: repeat limit, dominant axis, neighbours, activation and freezing.
#include <gtest/gtest.h>

#include "audio/SoundFxManager.h"
#include "platform/input/Input.h"
#include "platform/input/InputLayer.h"
#include "support/AudioEvents.h"
#include "support/SceneTest.h"
#include "support/TestClips.h"
#include "support/UiScene.h"
#include "ui/ButtonController.h"
#include "ui/GenericDialogController.h"
#include "util/Util.h"

using namespace engine;
using namespace mahjong;

namespace {

// Tests how a group's focus moves between buttons and how the confirm keys press the focused one.
// The fixture builds six linked buttons under one group; the controller on that group holds the
// focus, each button shows it through its highlighter, and a recording handler notes the clicks.
// Input is queued and read in the next frame, so each push is followed by a step or an advance.
// Many tests wait 0.3 s between moves to get past the repeat limit of 0.2 s. Later tests put
// dialogs, input layers and touch mode in the way.
class ButtonControllerTest : public testsupport::SceneTest {
 protected:
  // The handler and the group are made before the buttons, since each button is given both when it
  // is created.
  ButtonControllerTest() {
    testsupport::makeMainCamera(scene());
    handler = &scene().createObject("Handler").addComponent<testsupport::RecordingHandler>();
    group = &scene().createObject("Group");
    controller = &group->addComponent<ButtonController>();
    // A row of buttons B0 ... B5, each the right neighbour of the one before; B0..B2 also
    // have the row below (B3..B5) as their down neighbours.
    for (int i = 0; i < 6; ++i)
      row.push_back(&testsupport::makeButton(scene(), "B" + std::to_string(i), {i * 1.5f - 4, 0, 0}, handler, group));
    // A second loop, because a button can be linked only to neighbours that already exist. B1, for
    // example, gets B0 on the left, B2 on the right, B4 below and nothing above, while B4 gets B3,
    // B5 and B1 above. B2 leads right to B3, so the chain runs on through all six.
    for (int i = 0; i < 6; ++i) {
      if (i > 0) row[i]->tabbingLeft = {row[i - 1]};
      if (i < 5) row[i]->tabbingRight = {row[i + 1]};
      if (i < 3) row[i]->tabbingDown = {row[i + 3]};
      if (i >= 3) row[i]->tabbingUp = {row[i - 3]};
    }
  }
  // Sets the stick's position, which holds until another call changes it; stick(0, 0) is how a
  // test lets go.
  static void stick(float x, float y) {
    InputEvent e;
    e.type = InputEvent::Type::PadAxes;
    e.axisX = x;
    e.axisY = y;
    Input::push(e);
  }
  std::string active() const { return buttonName(controller->activeButton.get()); }
  // Counts over the whole row, so a highlight left behind on an earlier button is noticed as well
  // as a missing one.
  int highlighted() const {
    int n = 0;
    for (auto* b : row) n += b->highlighter->activeSelf() ? 1 : 0;
    return n;
  }
  testsupport::RecordingHandler* handler;
  SceneObject* group;
  ButtonController* controller;
  std::vector<GenericButton*> row;
};

}  // namespace

TEST_F(ButtonControllerTest, TheGroupStartsOnItsFirstButtonHighlighted) {
  step();
  EXPECT_EQ(controller->listOfButtons.size(), 6u);
  EXPECT_EQ(active(), "B0");
  EXPECT_TRUE(row[0]->highlighter->activeSelf());
  EXPECT_EQ(highlighted(), 1);
}

// From B0 three moves fit into the half second; a fourth would be due at 0.6 s.
TEST_F(ButtonControllerTest, AHeldStickMovesTheFocusOncePerFifthOfASecond) {
  step();
  stick(1, 0);
  advance(0.5);
  EXPECT_EQ(active(), "B3") << "moves at 0, 0.2 and 0.4 s";
  EXPECT_EQ(highlighted(), 1);
  EXPECT_TRUE(row[3]->highlighter->activeSelf());
}

TEST_F(ButtonControllerTest, AChangeOfDirectionWithinAFifthOfASecondMovesAtOnce) {
  step();
  stick(1, 0);
  step();
  EXPECT_EQ(active(), "B1");
  stick(-1, 0);
  step();
  EXPECT_EQ(active(), "B0");
  // Centring the stick for one frame is enough to end the hold, so the next push does not wait out
  // the fifth of a second.
  stick(0, 0);
  step();
  stick(1, 0);
  step();
  EXPECT_EQ(active(), "B1") << "letting go and pushing again moves at once";
}

TEST_F(ButtonControllerTest, TheDominantAxisDecidesTheDirection) {
  struct Case {
    float x, y;
    const char* expected;  // from B1
  };
  // The larger size wins whatever its sign: at (0.8, -0.9) the vertical push is stronger and
  // negative, so the focus goes down to B4, while at (0.9, -0.8) it goes right to B2. The even
  // half push in the last case moves nothing.
  for (Case c : {Case{0.8f, -0.9f, "B4"}, Case{0.9f, -0.8f, "B2"}, Case{-0.9f, 0.8f, "B0"}, Case{0.5f, 0.5f, "B1"}}) {
    // Each case starts afresh: the focus is put on B1 directly, the stick is let go, and 0.3 s
    // passes so that the case before cannot hold back the next move.
    controller->activeButton = row[1];
    stick(0, 0);
    advance(0.3);
    stick(c.x, c.y);
    step();
    EXPECT_EQ(active(), c.expected) << c.x << "," << c.y;
  }
}

TEST_F(ButtonControllerTest, ArrowKeysMoveAndFallBackOnTheOtherNeighbourList) {
  step();
  pressKey(Key::Down);
  EXPECT_EQ(active(), "B3");
  advance(0.3);
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B4");
  advance(0.3);
  // B4 normally leads up to B1 and left to B3, so landing on B3 shows that the left list was used.
  row[4]->tabbingUp.clear();
  pressKey(Key::Up);  // no up neighbour: the left one
  EXPECT_EQ(active(), "B3");
}

TEST_F(ButtonControllerTest, NeighboursThatAreDisabledOrSwitchedOffAreSkipped) {
  step();
  // The neighbours are tried in list order. B1 is disabled as a button and B2's object is switched
  // off, two separate ways to be unusable, which leaves B3.
  row[0]->tabbingRight = {row[1], row[2], row[3]};
  row[1]->Enable(false);
  row[2]->gameObject().setActive(false);
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B3");
}

TEST_F(ButtonControllerTest, WithNoUsableNeighbourTheFocusStaysButUnhighlightedAndTheMoveStillSounds) {
  auto& sfx = scene().createObject("SoundFxManager").addComponent<SoundFxManager>();
  sfx.joystickNavSound = testsupport::makeClip("joystick_nav", 0.1f);
  auto& rec = testsupport::recordAudio(engine());
  step();
  // B0 has neither a left nor an up neighbour, so the other list offers nothing to fall back on
  // either.
  pressKey(Key::Left);
  EXPECT_EQ(active(), "B0");
  EXPECT_EQ(highlighted(), 0);
  EXPECT_EQ(testsupport::startsOf(rec, "joystick_nav"), 1u);
}

TEST_F(ButtonControllerTest, TheConfirmKeysActivateTheFocusedButtonThroughItsKeyPath) {
  step();
  pressKey(Key::Right);
  // The waits keep each press separate from the one before; the focus stays on B1, so all three
  // confirmations must report the same button.
  advance(0.3);
  pressKey(Key::Return);
  advance(0.3);
  pressKey(Key::KeypadEnter);
  advance(0.3);
  InputEvent pad;
  pad.type = InputEvent::Type::PadButtonDown;
  pad.button = 0;
  Input::push(pad);
  step();
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click B1", "click B1", "click B1"}));
}

// The group is tried in turn behind the dialog, with the dialog as its buttons' handler, on a
// layer of its own above the dialog, and after the dialog is gone. The focus therefore stays on B0
// until the third stage, then goes to B1 and at last to B2.
TEST_F(ButtonControllerTest, AGroupBehindADialogNeitherMovesNorActivates) {
  GenericDialogController* dialog;
  {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("Dialog");
    // As every dialog of the game's screens: a modal layer that the dialog opens while it is up.
    auto& layer = o.addComponent<InputLayer>();
    layer.rank = 1;
    layer.modal = true;
    layer.setOpen(false);
    dialog = &o.addComponent<GenericDialogController>();
  }
  step();
  dialog->Show(true, false);
  step();
  pressKey(Key::Right);
  advance(0.3);
  pressKey(Key::Return);
  EXPECT_EQ(active(), "B0");
  EXPECT_TRUE(handler->calls.empty());
  EXPECT_FALSE(dialog->IsVisible()) << "the confirm key was the dialog's: it put itself away";
  // The confirm key has just dismissed the dialog, so it must be shown again before the next
  // stage.
  dialog->Show(true, false);
  advance(0.3);
  // Whoever serves its buttons, the group stays frozen behind the dialog...
  for (auto* b : row) b->mButtonHandler = dialog;
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B0");
  // ...but one on a layer above the dialog's takes the keys.
  group->addComponent<InputLayer>().rank = 2;
  step();
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B1");
  // And the group behind takes them back when the dialog goes.
  group->getComponent<InputLayer>()->setEnabled(false);
  dialog->HideWithoutAnimation();
  advance(0.3);
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B2");
}

TEST_F(ButtonControllerTest, TheGroupOfTheDialogThatIsUpWorksWhoeverServesItsButtonsAndAHiddenOneIsStill) {
  GenericDialogController* dialog;
  {
    Scene::BuildScope build(scene());
    dialog = &scene().createObject("Dialog").addComponent<GenericDialogController>();
    // The group hangs under the dialog; its buttons report to the screen's handler.
    group->setParent(&dialog->gameObject());
  }
  step();
  dialog->hasButtonController = true;  // the confirm key is the group's, not a dismissal
  dialog->Show(true, false);
  pressKey(Key::Right);
  EXPECT_EQ(active(), "B1");
  pressKey(Key::Return);
  EXPECT_EQ(handler->count("click B1"), 1u);
  dialog->SlideToHideNow();  // away, but its object stays active
  // The group's object must still be active here; otherwise the silence below would prove nothing
  // about the hidden dialog.
  ASSERT_TRUE(group->activeInHierarchy());
  advance(0.3);
  pressKey(Key::Right);
  pressKey(Key::Return);
  EXPECT_EQ(active(), "B1");
  EXPECT_EQ(handler->count("click B1"), 1u) << "a group on a hidden dialog takes no keys";
}

TEST_F(ButtonControllerTest, AGroupThatStartsInTouchModeIsReachedByTheRemoteLater) {
  // Set before the first step, so that the controller already starts in touch mode and highlights
  // nothing.
  Util::SetTouchDetected(true);
  step();
  EXPECT_EQ(highlighted(), 0);
  Util::SetTouchDetected(false);
  step();
  pressKey(Key::Right);
  // The first move counts from B0, although B0 was never highlighted.
  EXPECT_EQ(active(), "B1");
  EXPECT_TRUE(row[1]->highlighter->activeSelf());
}

TEST_F(ButtonControllerTest, InTouchModeNothingIsHighlightedAndTheFirstRemoteMoveStartsFromAClearGroup) {
  step();
  Util::SetTouchDetected(true);
  stick(1, 0);
  advance(0.5);
  EXPECT_EQ(active(), "B0");
  // A direct request is refused as well as the stick's, so the focus stays on B0 and the later
  // move leads to B1.
  controller->SetActiveButton(row[5]);
  EXPECT_EQ(active(), "B0") << "no focus is given in touch mode";
  // The stick is let go before touch mode ends; still held, it could move the focus in the very
  // next frame.
  stick(0, 0);
  Util::SetTouchDetected(false);
  step();
  // Leaving touch mode brings no highlight back by itself; the first move does.
  EXPECT_EQ(highlighted(), 0);
  stick(1, 0);
  step();
  EXPECT_EQ(active(), "B1");
  EXPECT_EQ(highlighted(), 1);
}
