// The interface gallery in a real window (SDL, offscreen driver), driven by the mouse, the keyboard
// and a virtual game pad through SDL's own event queue.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "content/Game.h"
#include "content/UIGalleryScreenController.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "support/WindowRun.h"

using namespace engine;

namespace {

using testsupport::runFor;

// A window point (from the top-left) of a scene object's position.
Vec2 windowPointOf(const char* path) {
  return testsupport::windowPoint(*Camera::main(), SceneLoader::activeScene().find(path)->transform().position());
}

bool runUntil(Engine& engine, const std::function<bool()>& condition) {
  return testsupport::runUntil(engine, condition, 3.0);
}

}  // namespace

TEST(UIGalleryWindowTest, TheGalleryAnswersTheMouseTheKeyboardAndAGamePadInARealWindow) {
  std::unique_ptr<sdl::SdlBackend> window = testsupport::openTestWindow(1400, 1000);
  if (!window) GTEST_SKIP() << "SDL cannot open a window here";
  Log::setStandardError(false);
  Log::Capture log;
  EngineConfig config;
  config.backend = std::move(window);
  config.seed = 5;
  Engine engine(std::move(config));
  Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
  Application::setTargetFrameRate(60);
  mahjong::content::registerScenes();
  ASSERT_TRUE(SceneLoader::loadNow("UIGalleryScene"));
  runFor(engine, 0.2);
  ASSERT_EQ(Screen::width(), 1400);
  auto* screen = SceneLoader::activeScene().findObjectOfType<mahjong::content::UIGalleryScreenController>();
  ASSERT_NE(screen, nullptr);
  auto status = [&] { return screen->status->text(); };

  // The mouse chooses a style.
  const Vec2 choice = windowPointOf("Choice3");
  sdl::pushMouseMotion(choice);
  sdl::pushMouseButton(choice, true);
  runFor(engine, 0.1);
  sdl::pushMouseButton(choice, false);
  EXPECT_TRUE(runUntil(engine, [&] { return status() == "Tinted is chosen"; })) << status();

  // The right arrow turns the page (and moves the focus from the sound to the music switch).
  sdl::pushKey(Key::Right, true);
  runFor(engine, 0.1);
  sdl::pushKey(Key::Right, false);
  EXPECT_TRUE(runUntil(engine, [&] { return screen->pages->currentPageIndex == 1; }));

  // A game pad plugged in: the stick moves the focus down to the rubber button, A presses it.
  auto pad = sdl::VirtualGamePad::attach();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(runUntil(engine, [&] { return log.contains("SdlBackend: game controller"); }));
  pad->setStick(0, -1);
  runFor(engine, 0.1);
  pad->setStick(0, 0);
  runFor(engine, 0.3);
  EXPECT_NE(SceneLoader::activeScene().find("MainButtons/RubberButton/Highlighter"), nullptr)
      << "the rubber button's highlight is shown";
  pad->setButton(0, true);
  runFor(engine, 0.1);
  pad->setButton(0, false);
  EXPECT_TRUE(runUntil(engine, [&] { return status() == "The rubber button was clicked"; })) << status();
  pad.reset();
  Log::setStandardError(true);
}
