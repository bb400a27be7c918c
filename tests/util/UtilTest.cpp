// Play-time text, device kind, density, viewport fitting and the quit action.
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "support/SceneTest.h"
#include "util/Util.h"

using namespace engine;
using mahjong::DPUtil;
using mahjong::Util;

// Fractions are cut off, not rounded: 59.9 stays at 59 seconds and 3599.5 does not yet show an
// hour. 3725 splits into 1 hour, 2 minutes and 5 seconds, and negative time shows as zero.
TEST(Util, TimeTextShowsMinutesAndSecondsAndHoursFromOneHourOn) {
  struct Case {
    float seconds;
    const char* text;
  };
  const Case cases[] = {{0, "00:00"},       {59.9f, "00:59"},   {61, "01:01"},       {3599.5f, "59:59"},
                        {3600, "01:00:00"}, {3725, "01:02:05"}, {36000, "10:00:00"}, {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(Util::GetTimeTextFromSeconds(c.seconds), c.text) << c.seconds;
}

TEST(Util, DeviceKindComesFromTheModelText) {
  struct Case {
    const char* model;
    bool tv, kindle;
  };
  // The two answers are independent: "Amazon AFTB" is both, and "AFTB" without the maker's name is
  // only a TV.
  const Case cases[] = {
      {"AFTB", true, false}, {"Amazon AFTB", true, true}, {"Amazon KFTT", false, true}, {"Pixel 7", false, false}};
  for (const Case& c : cases) {
    Device::setModel(c.model);
    EXPECT_EQ(Util::isTV(), c.tv) << c.model;
    EXPECT_EQ(Util::IsKindle(), c.kindle) << c.model;
  }
  // The model is global and these plain tests have no fixture to restore it, so it is put back
  // here.
  Device::reset();
}

TEST(Util, DensityIndependentPixelsRoundTheDensityAndNeverDivideByZero) {
  struct Case {
    float dpi;
    int dp, px100;
  };
  // The density is dpi / 160 rounded, and at least 1: 400 gives 2.5 and so 3, while 60 gives 0.375
  // and is raised to 1. Pixels are divided by that whole number and cut: 100 / 3 is 33.
  const Case cases[] = {{160, 1, 100}, {320, 2, 50}, {480, 3, 33}, {400, 3, 33}, {60, 1, 100}};
  for (const Case& c : cases) {
    Screen::setDpi(c.dpi);
    EXPECT_EQ(DPUtil::GetDP(), c.dp) << c.dpi;
    EXPECT_EQ(DPUtil::PxToDP(100), c.px100) << c.dpi;
  }
  Screen::reset();
}

namespace {
class UtilSceneTest : public testsupport::SceneTest {
 protected:
  // Util keeps static state, which would otherwise carry over from one test to the next.
  UtilSceneTest() { Util::resetForTests(); }
};
}  // namespace

TEST_F(UtilSceneTest, FittingToFourteenByTenKeepsTheCameraOnTheWholeScreenOnEveryShape) {
  SceneObject& cam = scene().createObject("Main Camera");
  cam.setTag("MainCamera");
  Camera& c = cam.addComponent<Camera>();
  // Shapes wider than 14:10, taller than it and exactly equal to it; in none may the camera's
  // rectangle leave bars.
  const int shapes[][2] = {{1280, 800}, {2340, 1080}, {1920, 1080}, {800, 1280}, {1400, 1000}};
  for (auto& s : shapes) {
    Screen::setSize(s[0], s[1]);
    // A new capture for each shape makes every fit write its own log line.
    Log::Capture log;
    Util::FitAspectRatio(14, 10);
    EXPECT_EQ(c.pixelRect(), (Rect{0, 0, static_cast<float>(s[0]), static_cast<float>(s[1])}));
    EXPECT_TRUE(log.contains("windowaspect="));
  }
}

TEST_F(UtilSceneTest, ArrowKeysAndTheStickSwitchToRemoteModeButOnlyUpAndLeftOnTheAxes) {
  scene().createObject("Util").addComponent<Util>();
  step();
  Util::SetTouchDetected(true);
  pressKey(Key::Down);
  EXPECT_FALSE(Util::IsTouchDetected());

  struct Case {
    float x, y;
    bool clears;
  };
  // The axes clear touch mode only for up and left, although the Down key above clears it as well.
  const Case cases[] = {{0, 1, true}, {-1, 0, true}, {0, -1, false}, {1, 0, false}};
  for (const Case& c : cases) {
    Util::SetTouchDetected(true);
    InputEvent e;
    e.type = InputEvent::Type::PadAxes;
    e.axisX = c.x;
    e.axisY = c.y;
    Input::push(e);
    step();
    EXPECT_EQ(Util::IsTouchDetected(), !c.clears) << c.x << "," << c.y;
    // Centring the stick for a frame keeps one case's push from reaching the next.
    e.axisX = e.axisY = 0;
    Input::push(e);
    step();
  }
}

TEST_F(UtilSceneTest, QuitFlushesThenGoesToTheBackgroundOrQuitsWhenThePlatformCannot) {
  // Counts changed keys as they are persisted, which makes the moment of the flush observable.
  struct CountingStore : KeyValueStore {
    int writes = 0;
    bool persist(const Changes& c) override {
      writes += static_cast<int>(c.changed.size());
      return true;
    }
  } counting;
  KeyValueStore::setInstance(&counting);
  counting.setInt("level1wins", 1);
  int writesWhenMovedBack = -1;
  Device::Hooks hooks;
  // Noting the count inside the hook proves the order: the write has already happened when the app
  // is moved back. Returning true reports success, so no quit is requested.
  hooks.moveTaskToBack = [&] {
    writesWhenMovedBack = counting.writes;
    return true;
  };
  Device::setHooks(std::move(hooks));
  Util::CustomApplicationQuit();
  EXPECT_EQ(writesWhenMovedBack, 1) << "the store is flushed before the app goes to the background";
  EXPECT_FALSE(Application::quitRequested());
  Device::setHooks({});
  Util::CustomApplicationQuit();
  EXPECT_TRUE(Application::quitRequested());
  // The counting store is a local, so the fixture's store must be the instance again before the
  // test ends.
  KeyValueStore::setInstance(&store());

  SceneObject& root = scene().createObject("Root");
  SceneObject& deep = scene().createObject("Deep", &scene().createObject("Mid", &root));
  // The search must reach an inactive object two levels down; it also accepts the starting object
  // itself and gives null for an unknown name.
  deep.setActive(false);
  EXPECT_EQ(Util::FindInChildren(&root, "Deep"), &deep);
  EXPECT_EQ(Util::FindInChildren(&root, "Root"), &root);
  EXPECT_EQ(Util::FindInChildren(&root, "Nope"), nullptr);
}
