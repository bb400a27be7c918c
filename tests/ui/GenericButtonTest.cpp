// The plain button: pointer path, pause, the confirmation guard, planes, key path and looks.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"
#include "ui/GenericButton.h"
#include "ui/PassThroughPlane.h"
#include "ui/UIEvents.h"
#include "util/Util.h"

using namespace engine;
using namespace mahjong;

namespace {

// A plane that writes down what its buttons passed on.
class RecordingPlane : public PassThroughPlane {
  ENGINE_COMPONENT(RecordingPlane)
 public:
  // Steps in order of arrival, so one comparison checks both which steps came through and their
  // sequence.
  std::vector<std::string> steps;

 protected:
  // The three overrides do not call the base class, so this plane only records and does nothing of
  // its own with a press.
  void OnMouseDown() override { steps.push_back("down"); }
  void OnMouseDrag() override { steps.push_back("drag"); }
  void OnMouseUp() override { steps.push_back("up"); }
};

// Fixture for the plain button. `centre` is the pixel position of the world origin, where the
// buttons under test mostly stand, and `handler` records the messages that buttons send. The
// handler is a component of a scene object, so the fixture only borrows the pointer.
class GenericButtonTest : public testsupport::SceneTest {
 protected:
  GenericButtonTest() {
    testsupport::makeMainCamera(scene());
    handler = &scene().createObject("Handler").addComponent<testsupport::RecordingHandler>();
    centre = testsupport::screenOf({0, 0, 0});
  }
  testsupport::RecordingHandler* handler;
  Vec2 centre;
};

}  // namespace

TEST_F(GenericButtonTest, APlainButtonPressedDraggedOffAndReleasedStillClicksJustAfterTheRelease) {
  GenericButton& b = testsupport::makeButton(scene(), "PlayButton", {0, 0, 0}, handler);
  step();
  pointerDown(centre);
  step();
  EXPECT_TRUE(b.downStateLayer->activeSelf());
  // Moves well off the button while the pointer is still held. The pressed look goes, but the
  // press itself stays alive, so the release out here still leads to a click.
  pointerMove(centre + Vec2{400, 300});
  step(3);
  EXPECT_FALSE(b.downStateLayer->activeSelf()) << "leaving the button hides the pressed look";
  pointerUp(centre + Vec2{400, 300});
  // The first frame after the release is too early for the delayed click, and the next one
  // delivers it. Joining the two steps would lose the check that there is a delay.
  step();
  EXPECT_TRUE(handler->calls.empty()) << "the click comes 0.01 s after the release";
  step();
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click PlayButton"}));
  EXPECT_FALSE(b.mIsClicked) << "the validity is recorded, not enforced";
  EXPECT_TRUE(Util::IsTouchDetected());
}

TEST_F(GenericButtonTest, WhilePausedTheReleaseClicksAtOnce) {
  testsupport::makeButton(scene(), "ResumeButton", {0, 0, 0}, handler);
  step();
  // With the time scale at 0 a delay on game time would never run out, so a paused button has to
  // click without one. The click is therefore expected after the single step that follows the
  // release, where the running game needs two.
  Time::setTimeScale(0);
  pointerDown(centre);
  step();
  pointerUp(centre);
  step();
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click ResumeButton"}));
}

TEST_F(GenericButtonTest, ASecondPressDuringAPressIsIgnored) {
  GenericButton& b = testsupport::makeButton(scene(), "PlayButton", {0, 0, 0}, handler);
  step();
  pointerDown(centre);
  step();
  const float pressedAt = b.mMouseDownTime;
  // Lets half a second pass while the button is held, so that a second press, if accepted, would
  // store a visibly later time than the first.
  advance(0.5);
  b.Press();
  EXPECT_EQ(b.mMouseDownTime, pressedAt);
}

TEST_F(GenericButtonTest, WhileAConfirmationIsOpenAPressAndItsReleaseDoNothing) {
  GenericButton& b = testsupport::makeButton(scene(), "PlayButton", {0, 0, 0}, handler);
  step();
  // The guard is a plain count, and any press made while it is set is dropped, not postponed.
  // After it returns to 0 the same tap gives exactly one click, so the blocked tap left nothing
  // behind.
  UIEvents::visibleDialogCount = 1;
  tap(centre);
  step(3);
  EXPECT_FALSE(b.downStateLayer->activeSelf());
  EXPECT_TRUE(handler->calls.empty());
  UIEvents::visibleDialogCount = 0;
  tap(centre);
  step(3);
  EXPECT_EQ(handler->count("click PlayButton"), 1u);
}

TEST_F(GenericButtonTest, AButtonWithoutAHandlerReportsToTheScreenControllerObject) {
  auto& screen = scene().createObject("ScreenController").addComponent<testsupport::RecordingHandler>();
  // Neither button has a handler of its own. The second stands three units to the right, so a tap
  // at the centre reaches only the first, and each can be tapped separately.
  testsupport::makeButton(scene(), "OptionsButton", {0, 0, 0}, nullptr);
  testsupport::makeButton(scene(), "Orphan", {3, 0, 0}, nullptr);
  step();
  tap(centre);
  step(2);
  EXPECT_EQ(screen.names(), (std::vector<std::string>{"click OptionsButton"}));
  // Takes away the fallback receiver before the second tap. From here on `screen` refers to a
  // destroyed component and must not be used.
  scene().destroyImmediate(screen.gameObject());
  tap(testsupport::screenOf({3, 0, 0}));  // no handler anywhere: nothing happens, nothing breaks
  step(2);
}

TEST_F(GenericButtonTest, AButtonOnAPlanePassesItsStepsOnAndLeavesTheClickToThePlane) {
  auto& plane = scene().createObject("Plane").addComponent<RecordingPlane>();
  GenericButton& b = testsupport::makeButton(scene(), "LevelButton", {0, 0, 0}, handler);
  // The plane is linked before the button's first frame. From then on pointer steps go to the
  // plane and the handler hears nothing, although the button still has one.
  b.mContainerPlane = &plane;
  step();
  pointerDown(centre);
  step();
  // A small move of five pixels between press and release, so that the plane has a drag step to
  // record.
  pointerMove(centre + Vec2{5, 0});
  step();
  pointerUp(centre + Vec2{5, 0});
  step(3);
  EXPECT_EQ(plane.steps, (std::vector<std::string>{"down", "drag", "up"}));
  EXPECT_TRUE(handler->calls.empty());
  EXPECT_FALSE(b.downStateLayer->activeSelf());
  // The confirm key reaches both.
  b.HandleKeyDownFromNonTouch();
  EXPECT_EQ(plane.steps.back(), "up");
  // The click from the key path is there as soon as the call returns, with no frame in between,
  // and it goes to the handler even though the button sits on a plane.
  EXPECT_EQ(handler->names(), (std::vector<std::string>{"click LevelButton"}));
}

TEST_F(GenericButtonTest, TheLooksFollowTheLabelTheEnabledStateAndTheHighlight) {
  GenericButton* b;
  {
    // The Text child and the label have to be in place by the time the button starts, because that
    // is when the two are matched. The scope groups the building and closes before the first step.
    Scene::BuildScope build(scene());
    b = &testsupport::makeButton(scene(), "PlayButton", {0, 0, 0}, handler);
    scene().createObject("Text", &b->gameObject()).addComponent<TextMesh>();
    b->mLabel = "Play";
  }
  step();
  TextMesh* text = b->gameObject().find("Text")->getComponent<TextMesh>();
  EXPECT_EQ(text->text, "Play");
  // SetText has to change both the visible text and `mLabel`, or the two would disagree
  // afterwards.
  b->SetText("Again");
  EXPECT_EQ(text->text, "Again");
  EXPECT_EQ(b->mLabel, "Again");
  SceneObject* disabled = b->gameObject().find("DisabledState");
  b->Enable(false);
  EXPECT_FALSE(b->IsEnabled());
  EXPECT_TRUE(disabled->activeSelf());
  b->Enable(true);
  EXPECT_FALSE(disabled->activeSelf());
  EXPECT_FALSE(b->highlighter->activeSelf());
  b->Highlight();
  EXPECT_TRUE(b->highlighter->activeSelf());
  b->SetActive(false);
  EXPECT_FALSE(b->gameObject().activeSelf());

  GenericButton* unlabelled;
  {
    // The opposite case to the one above: the label is left empty and the child already has a
    // text. The button then takes its label from the child instead of blanking it.
    Scene::BuildScope build(scene());
    unlabelled = &testsupport::makeButton(scene(), "QuitButton", {3, 0, 0}, handler);
    scene().createObject("Text", &unlabelled->gameObject()).addComponent<TextMesh>().text = "Quit";
  }
  step();
  EXPECT_EQ(unlabelled->gameObject().find("Text")->getComponent<TextMesh>()->text, "Quit");
  EXPECT_EQ(unlabelled->mLabel, "Quit");
}

TEST_F(GenericButtonTest, TheHitPointLiesOnThePlaneThroughTheButton) {
  GenericButton& b = testsupport::makeButton(scene(), "PlayButton", {1, 2, 4}, handler);
  step();
  // The pointer is two units to the right of the button's centre and three below it, at depth 0,
  // while the button is at depth 4. The result keeps x = 3 and y = -1 but has z = 4, so the depth
  // comes from the button and not from what the pointer touches.
  pointerMove(testsupport::screenOf({3, -1, 0}));
  step();
  Vec3 p = b.GetHitPoint();
  EXPECT_NEAR(p.x, 3, 1e-4f);
  EXPECT_NEAR(p.y, -1, 1e-4f);
  EXPECT_NEAR(p.z, 4, 1e-4f);
}
