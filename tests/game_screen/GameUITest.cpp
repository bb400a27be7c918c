// The HUD's layout along the top of the safe area: notch, cut-out and TV rules, and the win.
#include <gtest/gtest.h>

#include "game_screen/GameUI.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"

using namespace engine;
using mahjong::GameUI;

namespace {
class GameUITest : public testsupport::SceneTest {
 protected:
  GameUITest() { Screen::setSize(1400, 1000); }  // 100 pixels per unit: x in -7..7, y in -5..5

  // The box matters to the expected places: a button 1 wide at the right edge, x = 7, has its
  // centre at 6.5, and the timer, 2 wide at the left edge, has its centre at -6.
  SceneObject& hud(const char* name, Vec3 at, Vec2 box = {1, 1}) {
    SceneObject& o = scene().createObject(name);
    o.transform().setPosition(at);
    o.addComponent<BoxCollider2D>().size = box;
    return o;
  }
  GameUI& build() {
    // An orthographic size of 5 is half the view's height, so 1000 pixels cover 10 units and 1400
    // cover 14.
    SceneObject& cam = scene().createObject("GUICamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 5;
    hud("OptionsButton", {0, 4.5f, -1});
    hud("HintButton", {0, 0, 0});
    hud("ShuffleButton", {0, 0, 0});
    hud("Timer", {0, 0, -2}, {2, 1});
    hud("TileStat", {0, 0, 0}, {1, 0.5f});
    // Starts at y = 9, above the screen's top edge at 5, so that reaching its visible place takes
    // a real slide.
    hud("Bar", {0.5f, 9, -3}, {14, 1});
    SceneObject& show = hud("ShowMovableButton", {});
    SceneObject& hide = hud("HideMovableButton", {});
    hide.setActive(false);
    // Held until the return, so that GameUI gets its two button fields while the scene is still
    // being built.
    Scene::BuildScope build(scene());
    GameUI& ui = scene().createObject("GameUI").addComponent<GameUI>();
    ui.showMovableButton = &show;
    ui.hideMovableButton = &hide;
    return ui;
  }
  // Inactive objects are included because HideMovableButton is built switched off. The name must
  // exist, since the result is not checked for null.
  float x(const char* name) { return scene().findIncludingInactive(name)->transform().position().x; }
  float y(const char* name) { return scene().findIncludingInactive(name)->transform().position().y; }
};
}  // namespace

TEST_F(GameUITest, TheTopRowStandsRightToLeftFromTheSafeAreaWithTheTvInsetAndTheNotchRule) {
  struct Case {
    const char* what;
    Rect safe;  // from the bottom-left
    const char* model;
    float options, timer, barY;
  };
  // The cut-out takes 100 pixels, 1 unit, so the left edge moves to -6 and the timer to -5, while
  // the right side stays. The TV row moves 1.5 units in from both sides: 6.5 becomes 5 and -6
  // becomes -4.5. The notch takes 1 unit off the top but lowers the bar by 1.25, from 3.75 to 2.5.
  const Case cases[] = {
      {"a plain screen", {0, 0, 1400, 1000}, "Pixel", 6.5f, -6.0f, 3.75f},
      {"a notch at the top", {0, 0, 1400, 900}, "Pixel", 6.5f, -6.0f, 2.5f},
      {"a cut-out on the left", {100, 0, 1300, 1000}, "Pixel", 6.5f, -5.0f, 3.75f},
      {"a TV box", {0, 0, 1400, 1000}, "AFTB", 5.0f, -4.5f, 3.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Safe area and model are set before the build, so the first layout already works with them.
    Screen::setSafeArea(c.safe);
    Device::setModel(c.model);
    GameUI& ui = build();
    step();
    EXPECT_NEAR(x("OptionsButton"), c.options, 1e-4f);
    // The row runs leftwards from the options button in steps of 1. The show and hide buttons
    // share one slot, so the shuffle button comes at 3 and not 4.
    EXPECT_NEAR(x("HintButton"), c.options - 1, 1e-4f);
    EXPECT_NEAR(x("ShowMovableButton"), c.options - 2, 1e-4f);
    EXPECT_NEAR(x("HideMovableButton"), c.options - 2, 1e-4f);
    EXPECT_NEAR(x("ShuffleButton"), c.options - 3, 1e-4f);
    // The hint button was built at y = 0, so 4.5 shows that the layout lifted it to the height of
    // the options button, also under a notch.
    EXPECT_NEAR(y("HintButton"), 4.5f, 1e-4f);
    EXPECT_NEAR(x("Timer"), c.timer, 1e-4f);
    EXPECT_NEAR(ui.barVisiblePosition.y, c.barY, 1e-4f);
    EXPECT_FALSE(scene().findIncludingInactive("TileStat")->activeSelf())
        << "the remaining-tiles display is laid out, then hidden";
    advance(1.5);
    EXPECT_NEAR(y("Bar"), c.barY, 1e-3f) << "the bar slides to its place";
    while (!scene().roots().empty()) scene().destroyImmediate(*scene().roots().front());
  }
}

TEST_F(GameUITest, AResizeLaysTheHudOutAgainInTheSameFrameAndTheBarSlidesIn) {
  GameUI& ui = build();
  step();
  advance(1.5);
  Screen::setSize(1400, 700);  // a wider world: x in -10..10
  step();
  // The view stays 10 units high, so 700 pixels give 70 per unit and 1400 pixels give 20 units.
  // The right edge is at 10 and the button, 1 wide, is centred at 9.5.
  EXPECT_NEAR(x("OptionsButton"), 9.5f, 1e-4f);
  EXPECT_EQ(ui.lastScreenHeight, 700);
  EXPECT_TRUE(engine::Tweens::isTweening(*scene().find("Bar")));
}

TEST_F(GameUITest, AfterTheWinTheBarLeavesAndTheGameButtonsAreSwitchedOff) {
  GameUI& ui = build();
  step();
  advance(1.5);
  ui.HideAfterWin();
  // The lookup passes over inactive objects, so null is how a switched-off button shows.
  // HideMovableButton is left out because it was built inactive and would prove nothing.
  for (const char* name : {"Timer", "ShuffleButton", "ShowMovableButton", "HintButton"})
    EXPECT_EQ(scene().find(name), nullptr) << name;
  EXPECT_NE(scene().find("OptionsButton"), nullptr);
  advance(1.5);
  EXPECT_NEAR(y("Bar"), ui.barHiddenPosition.y, 1e-3f);
  EXPECT_GT(ui.barHiddenPosition.y, 5.0f) << "above the top of the screen";

  // A resize after the win lays the HUD out again, and the bar stays out of view.
  Screen::setSize(1400, 700);
  // The height in units does not change with the window, so the top edge is still at 5 for the
  // check below.
  step();
  advance(1.5);
  EXPECT_NEAR(y("Bar"), ui.barHiddenPosition.y, 1e-3f);
  EXPECT_GT(ui.barHiddenPosition.y, 5.0f);
}
