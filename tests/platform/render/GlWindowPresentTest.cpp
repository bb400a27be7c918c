// The OpenGL window as the display server sees it: while the picture stays, nothing is drawn or
// presented, and a change once a clock tick presents once, as on the software renderer; a window
// uncovered is presented again once, from what it has.
//
// An OpenGL library leaves allocations behind at exit, which the leak checker of the sanitizer
// build would report as the test program's; so these run only where MAHJONG_GL_TESTS is set,
// from a ctest case of their own that turns leak checking off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"

using namespace engine;

namespace {
// Moves its object a little every half second, like the game's clock turning over.
class Ticker : public Component {
  ENGINE_COMPONENT(Ticker)
 public:
  int ticks = 0;
  Routine tick() {
    for (;;) {
      co_await waitForSeconds(0.5);
      ++ticks;
      transform().setPosition({0.01f * static_cast<float>(ticks % 10), 0, 0});
    }
  }
};

std::unique_ptr<sdl::SdlBackend> openGlWindow() {
  if (!std::getenv("MAHJONG_GL_TESTS")) return nullptr;
  if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  sdl::SdlBackendOptions options;
  options.width = 320;
  options.height = 200;
  options.renderer = sdl::RendererChoice::OpenGL;
  auto window = sdl::SdlBackend::open(options);
  if (window && !window->accelerated()) return nullptr;
  return window;
}
}  // namespace

TEST(GlWindowPresentTest, AnIdleEnginePresentsNothingBetweenClockTicks) {
  auto opened = openGlWindow();
  if (!opened) GTEST_SKIP() << "no OpenGL window here (or MAHJONG_GL_TESTS is not set)";
  sdl::SdlBackend* window = opened.get();
  EngineConfig config;
  config.backend = std::move(opened);
  config.seed = 1;
  Engine engine(std::move(config));
  Log::setStandardError(false);
  Application::setTargetFrameRate(60);
  Scene& scene = SceneLoader::activeScene();
  SceneObject& cam = scene.createObject("Main Camera");
  cam.transform().setPosition({0, 0, -10});
  cam.addComponent<Camera>().orthographicSize = 1;
  auto texture = std::make_shared<Texture>("white", 8, 8);
  texture->setPixels(std::vector<uint8_t>(8 * 8 * 4, 255));
  SceneObject& dot = scene.createObject("Dot");
  dot.addComponent<SpriteRenderer>().sprite = Sprite::fromTexture(texture, 40);
  Ticker& ticker = dot.addComponent<Ticker>();
  ticker.startRoutine("tick", ticker.tick());

  // The first picture; then the window is uncovered (as when it is mapped on X11), which asks
  // for one present of what it shows, and the loop settles into its wait for the next tick.
  engine.frame();
  EXPECT_EQ(window->presentedFrames(), 1);
  sdl::pushWindowExposed();
  engine.frame();
  EXPECT_EQ(window->presentedFrames(), 2) << "the uncovered window is shown again";
  const long presented = window->presentedFrames();
  const long built = window->builtFrames();
  const int ticks = ticker.ticks;
  // Two ticks of real time: every frame between them has nothing to show.
  while (ticker.ticks < ticks + 2 && engine.backend().now() < 3) engine.frame();
  EXPECT_EQ(ticker.ticks, ticks + 2);
  EXPECT_EQ(window->presentedFrames() - presented, 2) << "one picture a tick, none between";
  EXPECT_EQ(window->builtFrames() - built, 2) << "no draw list built between the ticks";
  Log::setStandardError(true);
}
