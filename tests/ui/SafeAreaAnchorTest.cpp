// Keeping an object at a point of the safe area, and turning an object in steps.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "services/ScreenAds.h"
#include "services/ads/AdMobController.h"
#include "services/ads/AdPlacementSettings.h"
#include "support/SceneTest.h"
#include "support/ScriptedAdNetwork.h"
#include "ui/SafeAreaAnchor.h"
#include "ui/Spinner.h"

using namespace engine;
using mahjong::SafeAreaAnchor;
using mahjong::Spinner;

namespace {
// Checks where an anchored object stands and how a spinner turns, reading the transform after
// frame steps. The constructor fixes the screen and the camera so that 100 pixels are one unit and
// the world origin is the middle of the screen, which lets expected positions be worked out from
// pixel rectangles. Screen size, safe area, device model and the ad classes are set through static
// members, so a test sets them before the step that should react and resets what its later part
// must not inherit.
class SafeAreaAnchorTest : public testsupport::SceneTest {
 protected:
  SafeAreaAnchorTest() {
    Screen::setSize(1400, 1000);  // 100 pixels per unit: x in -7..7, y in -5..5
    SceneObject& cam = scene().createObject("GUICamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>().orthographicSize = 5;
  }
};
}  // namespace

TEST_F(SafeAreaAnchorTest, AnObjectStandsAtItsPointOfTheSafeAreaFurtherInOnATvAndFollowsAResize) {
  struct Case {
    const char* what;
    Rect safe;  // from the bottom-left
    const char* model;
    Vec2 anchor, expected;
  };
  // In the second row the safe area starts at pixel 100, so its left edge is (100 - 700) / 100 =
  // -6, and 0.6 inwards gives -5.4. In the third its top is (900 - 500) / 100 = 4, less 0.6 gives
  // 3.4. The TV row lands 1.5 units further in on both axes than the first row: 6.4 becomes 4.9
  // and -4.4 becomes -2.9.
  const Case cases[] = {
      {"the lower right corner", {0, 0, 1400, 1000}, "Pixel", {1, 0}, {6.4f, -4.4f}},
      {"beside a cut-out on the left", {100, 0, 1300, 1000}, "Pixel", {0, 1}, {-5.4f, 4.4f}},
      {"the middle of the top edge", {0, 0, 1400, 900}, "Pixel", {0.5f, 1}, {0.6f, 3.4f}},
      {"a TV's lower right corner", {0, 0, 1400, 1000}, "AFTB", {1, 0}, {4.9f, -2.9f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Screen::setSafeArea(c.safe);
    Device::setModel(c.model);
    SceneObject& o = scene().createObject("Anchored");
    o.transform().setPosition({0, 0, -1});
    auto& anchor = o.addComponent<SafeAreaAnchor>();
    anchor.anchor = c.anchor;
    // The offset points inwards from a right or top edge and is positive otherwise. An anchor of
    // 0.5 therefore also gets +0.6, which is why the middle of the top edge expects x 0.6 and not
    // 0.
    anchor.offset = {c.anchor.x == 1 ? -0.6f : 0.6f, c.anchor.y == 1 ? -0.6f : 0.6f};
    step();
    EXPECT_NEAR(o.transform().position().x, c.expected.x, 1e-4f);
    EXPECT_NEAR(o.transform().position().y, c.expected.y, 1e-4f);
    EXPECT_EQ(o.transform().position().z, -1) << "its depth stays";
    scene().destroyImmediate(o);
  }
  // The resize part needs the whole screen and a model that is not a TV, but the last row left the
  // TV model set.
  Screen::clearSafeArea();
  Device::setModel("Pixel");
  SceneObject& o = scene().createObject("Anchored");
  o.addComponent<SafeAreaAnchor>();  // the lower right corner, 0.6 in
  step();
  // The height is unchanged, so 100 pixels are still one unit and the right edge moves to x 10.
  // Less the offset of 0.6 that is 9.4.
  Screen::setSize(2000, 1000);  // a wider world: x in -10..10
  step();
  EXPECT_NEAR(o.transform().position().x, 9.4f, 1e-4f);
}

TEST_F(SafeAreaAnchorTest, ABannerAtTheTopNarrowsTheAreaAndItsGoingMovesTheObjectBack) {
  auto network = std::make_unique<testsupport::ScriptedAdNetwork>();
  // The engine takes ownership in the next line, so this plain pointer is kept to reach the banner
  // later.
  testsupport::ScriptedAdNetwork* net = network.get();
  engine().setAdNetwork(std::move(network));
  mahjong::AdPlacementSettings::AdMobAndroidAppId = "app";
  mahjong::AdPlacementSettings::AdMobAndroidBannerId = "banner";
  mahjong::ScreenAds::installForScreens();  // the game's ads tell the framework where the banner is
  SceneObject& o = scene().createObject("Anchored");
  auto& anchor = o.addComponent<SafeAreaAnchor>();
  anchor.anchor = {1, 1};
  anchor.offset = {-0.6f, -0.6f};
  step();
  EXPECT_NEAR(o.transform().position().y, 4.4f, 1e-4f) << "no banner: the top of the screen";
  mahjong::AdMobController::ShowTopBannerAd();
  // The banner counts as loaded only when the scripted network is told so, which puts the moment
  // under the test's control.
  testsupport::ScriptedAdNetwork::load(*net->lastBanner());
  step(2);
  const Rect banner = mahjong::AdMobController::BannerScreenRect();
  // With an empty rectangle the next check would not be measuring a banner at all.
  ASSERT_GT(banner.height, 0);
  // Rectangles count from the bottom-left, so banner.y is the banner's lower edge. A banner from
  // pixel 900 upwards would give (900 - 500) / 100 - 0.6 = 3.4.
  EXPECT_NEAR(o.transform().position().y, (banner.y - 500) / 100 - 0.6f, 1e-3f) << "under the banner";
  mahjong::AdMobController::HideBannerAd();
  step(2);
  EXPECT_NEAR(o.transform().position().y, 4.4f, 1e-4f) << "back at the top";
}

TEST_F(SafeAreaAnchorTest, ASpinnerTurnsInWholeStepsOnRealTimeAlsoWhilePaused) {
  SceneObject& o = scene().createObject("Ring");
  auto& spin = o.addComponent<Spinner>();
  spin.degreesPerSecond = -360;
  spin.stepDegrees = 30;
  // At 50 frames per second the spinner turns 7.2 degrees per frame, less than one step of 30. An
  // angle shown without rounding would therefore usually fall between steps.
  setFrameRate(50);
  step();
  Time::setTimeScale(0);
  const double t0 = Time::unscaledTimeExact();
  const float a0 = spin.angle();
  advance(0.25);  // about a quarter turn clockwise, shown as whole steps of 30 degrees
  const float shown = o.transform().localEulerAngles().z;
  const float steps = shown / 30;
  EXPECT_NEAR(steps, std::round(steps), 1e-3f) << shown;
  EXPECT_NE(shown, 0.0f) << "it turns while the game is paused";
  // angle() is the exact angle behind the stepped one. It is compared with the measured time
  // because 0.25 seconds are 12.5 frames and the clock moves in whole frames.
  EXPECT_NEAR(spin.angle() - a0, -360 * (Time::unscaledTimeExact() - t0), 1e-2);
}
