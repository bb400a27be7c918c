// The menu layer: the count of open questions and its delayed decrease, answers that come without
// a button or from a question that is not up, the back key of a scene that places EscapeEvent, and
// the controls card of each device.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/MenuLayer.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "support/SceneTest.h"
#include "ui/ConfirmDialog.h"
#include "ui/EscapeEvent.h"
#include "ui/GenericDialogController.h"
#include "ui/UIEvents.h"

using namespace engine;
using namespace mahjong;

namespace {
// Runs the menu layer in a small scene of its own and checks how questions are counted, answered
// and left behind. Each test starts from a freshly loaded "Menus" scene, which holds the layer and
// one back-key object, and drives it by key presses or by calling UIEvents directly. The
// open-question count is a static that outlives a scene, and an answer closes its dialog at once
// but lowers the count only later. The tests therefore advance time, or change scene, before they
// expect it back at 0.
class MenuLayerTest : public testsupport::SceneTest {
 protected:
  MenuLayerTest() {
    SceneLoader::registerScene("Menus", [](Scene& s) {
      Scene::BuildScope build(s);
      content::buildMenuLayer(s);
      // With this flag set the back key opens the exit question; the test that loads a scene
      // instead clears it and gives a scene name.
      s.createObject("Back").addComponent<EscapeEvent>().leaveTheApplication = true;
    });
    // This scene has no menu layer, so nothing in it can take part in the count after a change of
    // scene.
    SceneLoader::registerScene("Elsewhere", [](Scene& s) { s.createObject("Nothing"); });
  }
  ~MenuLayerTest() override { SceneLoader::clearRegistry(); }
  void SetUp() override {
    ASSERT_TRUE(SceneLoader::loadNow("Menus"));
    step();
  }
  // Valid only while "Menus" is the active scene: the result is dereferenced unchecked, and
  // "Elsewhere" has no UIEvents.
  UIEvents& events() { return *scene().findObjectOfType<UIEvents>(); }
  ConfirmDialog& dialog(const char* name) {
    return *scene().findIncludingInactive(name)->getComponent<ConfirmDialog>();
  }
  SceneObject* button(const char* path) { return scene().findIncludingInactive(path); }
};
}  // namespace

TEST_F(MenuLayerTest, TheBackKeyAsksOnceAndAgainAnswersAndTheCountReturnsToNothingHalfASecondLater) {
  pressKey(Key::Escape);
  EXPECT_TRUE(dialog("ExitConfirmDialog").IsShown());
  EXPECT_EQ(UIEvents::visibleDialogCount, 1);
  EXPECT_EQ(events().quitButtonClickCount, 1);
  pressKey(Key::Escape);
  EXPECT_FALSE(dialog("ExitConfirmDialog").IsShown()) << "back again: stay";
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_EQ(UIEvents::visibleDialogCount, 1) << "the answer takes its one away a moment later";
  // 0.55 seconds is just past the half-second delay.
  advance(0.55);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
}

TEST_F(MenuLayerTest, AnAnswerWithoutAButtonOrFromAQuestionThatIsNotUpChangesNothing) {
  events().ShowResetGameConfirmDialog();
  ASSERT_EQ(UIEvents::visibleDialogCount, 1);
  ASSERT_TRUE(GenericDialogController::isDialogVisible);
  events().ResetGameConfirmDialogEvent(nullptr);
  events().AcknowledgementDialogEvent(nullptr);
  events().AcknowledgementDialogEvent(button("AcknowledgementDialog/YesButton"));  // not up
  // Waits longer than the delay, so a decrease wrongly started by one of the three ignored answers
  // would show as 0 here.
  advance(0.6);
  EXPECT_EQ(UIEvents::visibleDialogCount, 1);
  EXPECT_TRUE(dialog("ResetGameConfirmDialog").IsShown());
  events().ResetGameConfirmDialogEvent(button("ResetGameConfirmDialog/NoButton"));
  // Were this one counted too, the single open question would be taken away twice and the count
  // would end at -1 instead of 0.
  events().ResetGameConfirmDialogEvent(button("ResetGameConfirmDialog/NoButton"));  // a second, late answer
  EXPECT_FALSE(GenericDialogController::isDialogVisible);
  advance(0.6);
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
}

TEST_F(MenuLayerTest, AScreenLeftRightAfterAnAnswerDoesNotLeaveTheNextOneLocked) {
  events().ShowAcknowlegmentDialog();
  events().AcknowledgementDialogEvent(button("AcknowledgementDialog/YesButton"));
  ASSERT_EQ(UIEvents::visibleDialogCount, 1);
  // No time is advanced after the answer, so its delayed decrease is still pending when the scene
  // goes; the count must reach 0 all the same.
  SceneLoader::load("Elsewhere");
  step();
  ASSERT_EQ(scene().name(), "Elsewhere");
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
}

TEST_F(MenuLayerTest, WithASceneToGoToTheBackKeyLoadsItInTheBackground) {
  scene().findObjectOfType<EscapeEvent>()->leaveTheApplication = false;
  scene().findObjectOfType<EscapeEvent>()->sceneName = "Elsewhere";
  pressKey(Key::Escape);
  step(2);
  EXPECT_EQ(scene().name(), "Elsewhere");
  // No exit question was opened on the way.
  EXPECT_EQ(UIEvents::visibleDialogCount, 0);
}

// The controls card names what the device has: a desktop its keys and mouse, a phone or a tablet
// the finger's gestures alone, a TV box its remote's keys alone.
TEST_F(MenuLayerTest, TheControlsCardNamesEachDevicesOwnControls) {
  struct Case {
    const char* device;
    const char* model;
    bool touch;
    std::vector<std::string> named, notNamed;
  };
  const Case cases[] = {
      {"desktop", "Desktop PC", false, {"click", "Return", "Escape", "F11"}, {"tap", "OK"}},
      {"phone", "Desktop PC", true, {"tap", "drag", "double-tap", "back key"}, {"click", "Return", "Escape", "F11"}},
      {"TV", "AFTB", false, {"OK", "arrows", "Back"}, {"tap", "click", "Escape", "F11"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.device);
    // Model and touch are set before the load, so that the card is built anew for this device.
    Device::setModel(c.model);
    Device::setTouchScreen(c.touch);
    ASSERT_TRUE(SceneLoader::loadNow("Menus"));
    step();
    SceneObject* text = scene().findIncludingInactive("HelpDialog/Text");
    ASSERT_NE(text, nullptr);
    const std::string words = text->getComponent<TextMesh>()->text;
    // The search is by case-sensitive substring: the TV's "Back" is not met by "back key", while
    // "tap" is also met by "double-tap".
    for (const std::string& w : c.named) EXPECT_NE(words.find(w), std::string::npos) << w << " in:\n" << words;
    for (const std::string& w : c.notNamed) EXPECT_EQ(words.find(w), std::string::npos) << w << " in:\n" << words;
  }
  // The device settings are static and would otherwise carry over into later tests.
  Device::reset();
}
