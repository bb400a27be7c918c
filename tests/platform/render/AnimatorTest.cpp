// The animator's triggers and flags, as the confirmation dialogs and the dimming layer use them.
#include <gtest/gtest.h>

#include "platform/render/Animator.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
class AnimatorTest : public testsupport::SceneTest {
 protected:
  AnimatorTest() {
    SceneObject& o = scene().createObject("Dialog");
    animator = &o.addComponent<Animator>();
    for (const char* s : {"Hidden", "Shown", "Leaving"})
      animator->addState(s, [this, s](SceneObject&) { entered.push_back(s); });
    animator->defaultState = "Hidden";
    // A dialog: a trigger "On" shows it unless the flag "Off" is up; trigger "Off" hides it.
    animator->addTransition("Hidden", "Shown", "On", {{"Off", false}});
    animator->addTransition("Shown", "Leaving", "Off");
    animator->addTransition("Leaving", "Hidden", "", {{"On", false}, {"Off", true}});
    step();
  }
  Animator* animator = nullptr;
  std::vector<std::string> entered;
};
}  // namespace

TEST_F(AnimatorTest, ShowAndHideRunTheirStatesThroughTriggersAndFlagsOfTheSameNames) {
  // Show: flag "Off" := false, trigger "On".
  animator->setBool("Off", false);
  animator->setTrigger("On");
  EXPECT_EQ(animator->currentState(), "Shown");
  // Hide: flag "On" := false, flag "Off" := true, trigger "Off"; then the flags settle it.
  animator->setBool("On", false);
  animator->setBool("Off", true);
  animator->setTrigger("Off");
  step();
  EXPECT_EQ(animator->currentState(), "Hidden");
  EXPECT_EQ(entered, (std::vector<std::string>{"Hidden", "Shown", "Leaving", "Hidden"}));
}

TEST_F(AnimatorTest, ATriggerWaitsWhileItsTransitionsFlagsDoNotHold) {
  animator->setBool("Off", true);
  animator->setTrigger("On");
  step();
  EXPECT_EQ(animator->currentState(), "Hidden");
  animator->setBool("Off", false);  // the trigger was not used up: it fires now
  EXPECT_EQ(animator->currentState(), "Shown");
  animator->resetTrigger("Off");
  step();
  EXPECT_EQ(animator->currentState(), "Shown");
}
