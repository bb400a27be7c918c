// The window as the display server sees it: a frame that changes nothing presents nothing, a
// small change presents only its area, and input ends the loop's idle wait at once. Also which
// OpenGL renderers count as software rasterisers.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/Engine.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SdlVirtualInput.h"
#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/OfflineHttpClient.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "support/WindowRun.h"

using namespace engine;

namespace {
// Counts presses, and can keep the loop stepping (a routine waiting on a condition).
class Watcher : public Component {
  ENGINE_COMPONENT(Watcher)
 public:
  int presses = 0;
  bool keepStepping = false;
  // Finishes at the first check that finds keepStepping false. The lambda reads the flag through
  // this, so the component must outlive the routine.
  Routine stepWhileAsked() {
    co_await waitUntil([this] { return !keepStepping; });
  }

 protected:
  // Adds at most one per frame, so the count after a given frame also tells in which frame a press
  // was first seen.
  void Update() override {
    if (Input::getMouseButtonDown(0)) ++presses;
  }
};

class WindowPresentTest : public ::testing::Test {
 protected:
  // A skip here returns before the engine exists. GoogleTest then leaves out the test body but
  // still calls TearDown, which copes because resetting an empty unique_ptr does nothing.
  void SetUp() override {
    auto opened = testsupport::openTestWindow(640, 400);
    if (!opened) GTEST_SKIP() << "no window can be opened here";
    // The plain pointer is taken before the move below empties opened. From then on the backend
    // belongs to the config and the engine, and window only looks at it.
    window = opened.get();
    EngineConfig config;
    config.backend = std::move(opened);
    config.seed = 1;
    engine = std::make_unique<Engine>(std::move(config));
    Log::setStandardError(false);
    Application::setTargetFrameRate(60);
    Scene& scene = SceneLoader::activeScene();
    SceneObject& cam = scene.createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    // Half the view's height is 2 units, so 4 units fill the 400 pixels of the window: 400 / 4 =
    // 100.
    cam.addComponent<Camera>().orthographicSize = 2;  // 100 pixels per unit
    auto texture = std::make_shared<Texture>("white", 10, 10);
    texture->setPixels(std::vector<uint8_t>(10 * 10 * 4, 255));
    SceneObject& o = scene.createObject("Dot");
    // 10 texture pixels at 40 to the unit make 0.25 units, which is a square of 25 by 25 pixels on
    // the screen.
    o.addComponent<SpriteRenderer>().sprite = Sprite::fromTexture(texture, 40);  // a quarter unit
    dot = &o;
    watcher = &scene.createObject("Watcher").addComponent<Watcher>();
  }
  void TearDown() override {
    // The engine goes while the log is still quiet, so messages from its shutdown stay off
    // standard error too. The log setting outlives the fixture and has to be put back for the
    // tests that follow. After the reset, window, dot and watcher must not be used.
    engine.reset();
    Log::setStandardError(true);
  }
  sdl::SdlBackend* window = nullptr;
  std::unique_ptr<Engine> engine;
  SceneObject* dot = nullptr;
  Watcher* watcher = nullptr;
};
}  // namespace

TEST_F(WindowPresentTest, AFrameThatChangesNothingPresentsNothingAndASmallChangeOnlyItsArea) {
  // A waiting routine keeps the loop stepping, so that these frames are quick.
  watcher->keepStepping = true;
  // Started before the first frame, so that none of the counted frames ends in a long idle wait.
  watcher->startRoutine("step", watcher->stepWhileAsked());
  engine->frame();
  // Both counters run on from the start of the window, so the later checks compare with these
  // values and not with zero.
  const long frames = window->presentedFrames();
  const long long pixels = window->presentedPixels();
  EXPECT_EQ(frames, 1);
  EXPECT_EQ(pixels, 640LL * 400LL) << "the first picture is all new";
  for (int i = 0; i < 5; ++i) engine->frame();
  EXPECT_EQ(window->presentedFrames(), frames) << "nothing changed";
  EXPECT_EQ(window->builtFrames(), 1) << "not even a draw list was needed";

  // A tenth of a unit is 10 pixels. The old and new squares of 25 by 25 overlap and together cover
  // 35 by 25 = 875 pixels, above the lower bound of 625. The upper bound, a twentieth of the
  // window, is 12800 and leaves room for margins around the changed area.
  dot->transform().setPosition({0.1f, 0, 0});
  engine->frame();
  EXPECT_EQ(window->presentedFrames(), frames + 1);
  const long long moved = window->presentedPixels() - pixels;
  EXPECT_GT(moved, 25LL * 25LL) << "where the dot was and is";
  EXPECT_LT(moved, 640LL * 400LL / 20);
  watcher->keepStepping = false;
}

TEST_F(WindowPresentTest, InputEndsTheIdleWaitAtOnceAndIsAnsweredInTheNextFrame) {
  // The first frames still have work to do, so the loop gets up to ten to settle and stops at the
  // first one after which idleUntil() has a value.
  for (int i = 0; i < 10 && !engine->idleUntil(); ++i) engine->frame();
  // This fatal check stands before the thread is made. Returning from the test with an unjoined
  // std::thread would end the whole program.
  ASSERT_TRUE(engine->idleUntil()) << "the loop never went idle";
  // The next frame ends in an idle wait of a second: a press 0.1 s into it ends it.
  std::thread player([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    sdl::pushMouseButton({320, 200}, true);
  });
  const auto start = std::chrono::steady_clock::now();
  engine->frame();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  player.join();
  // The press comes about 0.1 s into the wait, so a limit of 0.7 of the longest wait leaves a slow
  // machine some slack and still tells an early wake from a full sleep.
  EXPECT_LT(waited, 0.7 * Engine::kMaxIdleSeconds) << "the wait went on past the press";
  // The wait is at the end of the frame, after Update has run, so the press that ended it is not
  // counted until the next frame.
  EXPECT_EQ(watcher->presses, 0);
  engine->frame();
  EXPECT_EQ(watcher->presses, 1);
  sdl::pushMouseButton({320, 200}, false);
  engine->frame();
}

TEST_F(WindowPresentTest, ACallHandedOverByAnotherThreadEndsTheIdleWaitAndRunsInTheNextFrame) {
  for (int i = 0; i < 10 && !engine->idleUntil(); ++i) engine->frame();
  ASSERT_TRUE(engine->idleUntil()) << "the loop never went idle";
  // An ad network answers from a thread of its own while the loop sleeps.
  bool ran = false;
  std::thread sdk([&ran] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    // The call is only queued here. It writes ran later, from within a frame on the test's own
    // thread, so a plain bool is enough.
    MainThread::post([&ran] { ran = true; });
  });
  const auto start = std::chrono::steady_clock::now();
  engine->frame();
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  sdk.join();
  EXPECT_LT(waited, 0.7 * Engine::kMaxIdleSeconds) << "the wait went on past the post";
  // The frame before this one woke up for the post; the queued call itself runs in this one.
  engine->frame();
  EXPECT_TRUE(ran);
}

TEST_F(WindowPresentTest, AWebTransferInFlightKeepsTheLoopFromSleeping) {
  for (int i = 0; i < 10 && !engine->idleUntil(); ++i) engine->frame();
  ASSERT_TRUE(engine->idleUntil()) << "the loop never went idle";
  auto offline = std::make_unique<OfflineHttpClient>();
  OfflineHttpClient& client = *offline;
  client.setReply("https://example.org/slow", {200, "late", 5.0});
  // The client has to be in place before Http::get below, so that the request meets the prepared
  // reply and not the network. The reply is set beforehand through the reference, which stays
  // valid after the move because the object itself does not move.
  engine->setHttpClient(std::move(offline));
  HttpGet get;
  get.url = "https://example.org/slow";
  // Held until the end of the test, so that the request is not dropped while the loop is being
  // asked about it.
  std::shared_ptr<HttpRequest> request = Http::get(get);
  engine->frame();
  EXPECT_FALSE(engine->idleUntil()) << "a transfer is polled every frame";
  (void)request;
}

// The word LLVM alone must not decide: the AMD entry names it as well, yet is a hardware renderer.
TEST(SoftwareRasteriserTest, OnlySoftwareRasterisersNamedByTheirOpenGlStringsCount) {
  struct Case {
    const char* renderer;
    bool software;
  };
  const Case cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
      {"softpipe", true},
      {"Software Rasterizer", true},
      {"Mesa X11 swrast", true},
      {"Google SwiftShader", true},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
      {"AMD Radeon RX 580 Series (polaris10, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", false},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", false},
      {"Mali-G52", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(sdl::isSoftwareRasteriser(c.renderer), c.software) << c.renderer;
}

TEST(RendererChoiceTest, TheNamesOfTheCommandLine) {
  // Each accepted name below differs from the value choice holds at that moment, so a parser that
  // returned true without writing its result would be caught.
  sdl::RendererChoice choice = sdl::RendererChoice::OpenGL;
  EXPECT_TRUE(sdl::parseRendererChoice("software", choice));
  EXPECT_EQ(choice, sdl::RendererChoice::Software);
  EXPECT_TRUE(sdl::parseRendererChoice("opengl", choice));
  EXPECT_EQ(choice, sdl::RendererChoice::OpenGL);
  EXPECT_TRUE(sdl::parseRendererChoice("auto", choice));
  EXPECT_EQ(choice, sdl::RendererChoice::Auto);
  EXPECT_FALSE(sdl::parseRendererChoice("metal", choice));
  EXPECT_EQ(choice, sdl::RendererChoice::Auto) << "left as it was";
}

TEST_F(WindowPresentTest, ADesktopWindowCannotBeSentToTheBackgroundSoLeavingEndsTheProgram) {
  // A minimised window would keep the process, and the data folder's lock, alive behind the
  // player's back: the desktop backend offers no background, and the game quits instead.
  EXPECT_FALSE(Device::moveTaskToBack());
  // Being refused does not itself request a quit; that step is left to the caller.
  EXPECT_FALSE(Application::quitRequested());
}
