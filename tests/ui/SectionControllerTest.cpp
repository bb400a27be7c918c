// Sections: slide in and out, the first-action rule, the screen-size watch and the initial action.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"
#include "support/UiScene.h"
#include "ui/ButtonController.h"
#include "ui/SectionController.h"

using namespace engine;
using namespace mahjong;

namespace {

// Checks how a section slides in and out, lays itself out and runs its initial action, using a
// subclass that counts the calls it gets. makeSection sets the position and the initial action
// inside a build scope, before any frame runs. That position matters later: Hide slides the
// section back to it, while Show slides it to x 0 and y 0 and keeps its depth. A slide is still
// under way after 0.5 seconds and over after 1.1, so tests look once in the middle and once at the
// end.
class CountingSection : public SectionController {
  ENGINE_COMPONENT(CountingSection)
 public:
  // Registers the method under a name, which is how the text in initialAction can reach it.
  CountingSection() { addReceiver<&CountingSection::Greet>("Greet"); }
  int adjustments = 0;
  int greetings = 0;
  int frameSteps = 0;
  // Starts at -1 so that a greeting that never came differs from one that came before any frame
  // step, which would store 0.
  int frameStepsBeforeGreeting = -1;
  // A frame step of its own, calling nothing of the section's: the engine keeps the screen watch.
  void Update() override { ++frameSteps; }
  void AdjustPositions() override {
    ++adjustments;
    // The section's own layout still has to run; the override only adds the count.
    SectionController::AdjustPositions();
  }
  void Greet() {
    ++greetings;
    frameStepsBeforeGreeting = frameSteps;
  }
};

class SectionControllerTest : public testsupport::SceneTest {
 protected:
  SectionControllerTest() { testsupport::makeMainCamera(scene()); }
  CountingSection& makeSection(Vec3 at, const std::string& initialAction = "") {
    Scene::BuildScope build(scene());
    SceneObject& o = scene().createObject("Board");
    o.transform().setPosition(at);
    auto& s = o.addComponent<CountingSection>();
    s.initialAction = initialAction;
    return s;
  }
};

}  // namespace

TEST_F(SectionControllerTest, TheFirstShowOfANewSectionStillSlidesItToTheCentre) {
  CountingSection& s = makeSection({20, 3, 2});
  // The section counts as visible from the start, and Show on a visible section normally leaves it
  // in place. The first Show is the exception and must slide all the same.
  ASSERT_TRUE(s.IsVisible());
  s.Show();
  advance(0.5);
  EXPECT_LT(s.transform().position().x, 20);
  advance(0.6);
  EXPECT_EQ(s.transform().position(), (Vec3{0, 0, 2}));
  EXPECT_TRUE(s.IsVisible());
  EXPECT_TRUE(s.gameObject().activeSelf());
}

TEST_F(SectionControllerTest, TheFirstHideSlidesBackToThePlacedPositionAndThenDeactivates) {
  CountingSection& s = makeSection({20, 3, 2});
  s.transform().setPosition({0, 0, 2});  // moved on screen by the scene after creation
  s.Hide();
  EXPECT_FALSE(s.IsVisible());
  advance(0.5);
  // Still active halfway, because switching off at once would cut the slide short. IsVisible, by
  // contrast, is already false as soon as Hide is called.
  EXPECT_TRUE(s.gameObject().activeSelf());
  advance(0.6);
  EXPECT_EQ(s.transform().position(), (Vec3{20, 3, 2}));
  EXPECT_FALSE(s.gameObject().activeSelf());
  s.Hide();  // hidden already: nothing happens
  EXPECT_FALSE(Tweens::isTweening(s.gameObject()));
}

TEST_F(SectionControllerTest, ShowOnAVisibleSectionReactivatesItWithoutMovingIt) {
  CountingSection& s = makeSection({20, 0, 0});
  s.Show();
  advance(1.1);
  // A position that is neither the centre nor the placed one, so any slide started by the second
  // Show would be noticed.
  s.transform().setPosition({1, 1, 0});
  s.gameObject().setActive(false);  // switched off by someone else
  s.Show();
  EXPECT_TRUE(s.gameObject().activeSelf());
  EXPECT_FALSE(Tweens::isTweening(s.gameObject()));
  advance(0.5);
  EXPECT_EQ(s.transform().position(), (Vec3{1, 1, 0}));
}

TEST_F(SectionControllerTest, AShowDuringAHideStopsTheHideSoTheSectionStaysActive) {
  CountingSection& s = makeSection({20, 0, 0});
  s.Show();
  advance(1.1);
  s.Hide();
  advance(0.3);
  s.Show();
  // Longer than the rest of the hide would have taken. Had the hide survived, its final
  // deactivation would have happened by now.
  advance(1.5);
  EXPECT_TRUE(s.gameObject().activeSelf());
  EXPECT_EQ(s.transform().position(), (Vec3{0, 0, 0}));
}

TEST_F(SectionControllerTest, AdjustPositionsRunsOncePerChangeOfTheScreenSize) {
  CountingSection& s = makeSection({0, 0, 0});
  step(3);
  EXPECT_EQ(s.adjustments, 1) << "the first frame sees a size it has not laid out for";
  Screen::setSize(1000, 1400);
  // Three frames for one change: a layout on every frame would bring the count to 4 and not 2.
  step(3);
  EXPECT_EQ(s.adjustments, 2);
  EXPECT_EQ(s.lastScreenWidth, 1000);
  EXPECT_EQ(s.lastScreenHeight, 1400);
}

TEST_F(SectionControllerTest, TheInitialActionRunsOnceAfterTheFirstEnableStepAndAnUnknownOneIsLogged) {
  CountingSection& s = makeSection({0, 0, 0}, "Greet");
  step();
  EXPECT_EQ(s.greetings, 1);
  EXPECT_EQ(s.frameStepsBeforeGreeting, 1) << "scheduled by the first-enable step, run after the frame steps";
  step(3);
  EXPECT_EQ(s.greetings, 1);

  Log::Capture log;
  // A name without a receiver must leave a log entry and let the frames go on.
  makeSection({0, 0, 0}, "NoSuchOperation");
  step(2);
  EXPECT_TRUE(log.contains("NoSuchOperation couldn't be called"));
}

TEST_F(SectionControllerTest, ActivatingTheButtonControllerHandsTheFocusToTheActiveButton) {
  SceneObject* boardObject;
  CountingSection* s;
  {
    Scene::BuildScope build(scene());
    boardObject = &scene().createObject("Board");
    s = &boardObject->addComponent<CountingSection>();
    boardObject->addComponent<ButtonController>();
  }
  // Both buttons are children of the board, which also carries the controller. The first one made
  // gets the focus to begin with.
  auto& first = testsupport::makeButton(scene(), "First", {0, 0, 0}, s, boardObject);
  auto& second = testsupport::makeButton(scene(), "Second", {2, 0, 0}, s, boardObject);
  step();
  EXPECT_TRUE(first.highlighter->activeSelf()) << "the controller starts on its first button";
  // The choice is made before the call, because ActivateButtonController passes on the section's
  // activeButton. Focus has to move as a whole: the old highlight goes off and the new one comes
  // on.
  s->activeButton = &second;
  s->ActivateButtonController();
  EXPECT_EQ(s->buttonController.get(), boardObject->getComponent<ButtonController>());
  EXPECT_EQ(s->buttonController->activeButton.get(), &second);
  EXPECT_FALSE(first.highlighter->activeSelf());
  EXPECT_TRUE(second.highlighter->activeSelf());
}
