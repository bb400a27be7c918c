// The level select: building the miniatures of one page, and a swipe from page to page in frames
// per second on the software renderer.
//
//   build/release/bench/mahjong_bench --benchmark_filter=LevelSelect
//   xvfb-run -s "-screen 0 1600x1000x24" build/release/bench/mahjong_bench --benchmark_filter=LevelSelect
//
// "pictures" is the level select of the game's own boards (a picture per board, made by the
// build); "miniatures" stands for boards a player added, every one the 144-tile turtle without a
// picture, so each button builds its miniature of 144 tiles: the heaviest page there can be.
// A swipe frame is the frame's steps and the picture drawn while the row slides to the next page;
// fps counts such frames per second of wall-clock time (the window cases include presenting).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AllocationCounter.h"
#include "content/BoardsLoader.h"
#include "content/LevelSelectScene.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"
#include "platform/tween/Tween.h"
#include "progression/MahjongLevelButton.h"
#include "ui/SwipingPlane.h"
#include "util/BoardData.h"

using namespace engine;

namespace {

void useGameData() {
  Log::setStandardError(false);
  if (const char* d = std::getenv("MAHJONG_DATA"); d && *d)
    Assets::setDataDirectory(d);
  else
    Assets::setDataDirectory(MAHJONG_BENCH_DATA_DIR);
}

// The game's boards, or (miniatures) 24 copies of the turtle without pictures.
std::vector<mahjong::BoardData> boardsFor(bool miniatures) {
  std::vector<mahjong::BoardData> boards = mahjong::content::BoardsLoader::gameBoards();
  if (miniatures)
    for (auto& b : boards) {
      b = boards[2];
      b.thumbnailName.clear();
    }
  return boards;
}

mahjong::SwipingPlane* openLevelSelect(Engine& engine, const std::vector<mahjong::BoardData>& boards) {
  SceneLoader::registerScene("LevelSelectScene",
                             [&boards](Scene& s) { mahjong::content::buildLevelSelectScene(s, boards); });
  if (!SceneLoader::loadNow("LevelSelectScene")) return nullptr;
  for (int i = 0; i < 30; ++i) engine.frame();  // the first page comes into view and settles
  SceneObject* plane = SceneLoader::activeScene().find("ScrollingPlane");
  return plane ? plane->getComponent<mahjong::SwipingPlane>() : nullptr;
}

std::unique_ptr<sdl::SdlBackend> openWindow(benchmark::State& state, bool accelerated) {
  sdl::SdlBackendOptions options;
  options.renderer = accelerated ? sdl::RendererChoice::OpenGL : sdl::RendererChoice::Software;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = sdl::SdlBackend::open(options);
  if (!window) {
    state.SkipWithError("no window could be opened (no display and no offscreen renderer)");
    return nullptr;
  }
  if (accelerated && !window->accelerated()) {
    state.SkipWithError("no accelerated renderer on this machine");
    return nullptr;
  }
  state.SetLabel(window->rendererName());
  return window;
}

// Swipes back and forth between pages 1 and 2, one frame per iteration; `draw` draws a frame
// that the engine's frame itself does not (headless).
template <class Draw>
void swipe(benchmark::State& state, Engine& engine, mahjong::SwipingPlane& plane, Draw draw) {
  int page = 2;
  long frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    if (!Tweens::isTweening(plane.gameObject())) {
      plane.FocusToPageNumber(page, -1);
      page = 3 - page;
    }
    engine.frame();
    draw();
    ++frames;
  }
  // Frames per second of wall-clock time: presenting a window costs time outside the process too.
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  state.counters["fps"] = seconds > 0 ? static_cast<double>(frames) / seconds : 0;
}

}  // namespace

// Building the miniatures of one page: six buttons, each a 144-tile turtle.
static void BM_LevelSelectPageOfMiniatures(benchmark::State& state) {
  Engine engine;
  useGameData();
  Screen::setSize(1280, 800);
  const auto boards = boardsFor(true);
  if (!openLevelSelect(engine, boards)) {
    state.SkipWithError("the level select did not open");
    return;
  }
  std::vector<mahjong::MahjongLevelButton*> page;
  for (auto* b : SceneLoader::activeScene().findObjectsOfType<mahjong::MahjongLevelButton>())
    if (b->levelNo >= 1 && b->levelNo <= 6) page.push_back(b);
  for (auto _ : state) {
    for (auto* b : page) b->GenerateThumbnail();
    state.PauseTiming();
    engine.frame();  // the old miniatures go at the end of the frame
    state.ResumeTiming();
  }
  state.counters["tiles"] = 6 * 144;
}
BENCHMARK(BM_LevelSelectPageOfMiniatures)->Unit(benchmark::kMillisecond);

// A frame in which nothing moves (the player looks at a page): the frame's steps only, since an
// unchanged picture is not drawn again; and what it allocates.
static void BM_LevelSelectIdleFrame(benchmark::State& state) {
  Engine engine;
  useGameData();
  Screen::setSize(1280, 800);
  const auto boards = boardsFor(false);
  if (!openLevelSelect(engine, boards)) {
    state.SkipWithError("the level select did not open");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.frame();  // the unlock sparkles and the dialog's slide end
  const long before = bench::allocationCount();
  for (auto _ : state) engine.frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_LevelSelectIdleFrame)->Unit(benchmark::kMicrosecond);

// A swipe, headless: the frame's steps and the picture drawn into memory by SDL's software renderer.
static void BM_LevelSelectSwipeHeadlessSoftware(benchmark::State& state) {
  EngineConfig config;
  config.backend = std::make_unique<HeadlessBackend>();
  Engine engine(std::move(config));
  useGameData();
  Screen::setSize(1280, 800);
  const auto boards = boardsFor(state.range(0) != 0);
  mahjong::SwipingPlane* plane = openLevelSelect(engine, boards);
  if (!plane) {
    state.SkipWithError("the level select did not open");
    return;
  }
  auto& backend = static_cast<HeadlessBackend&>(engine.backend());
  swipe(state, engine, *plane, [&] { benchmark::DoNotOptimize(backend.drawPicture()); });
  state.SetLabel(state.range(0) ? "miniatures" : "pictures");
}
BENCHMARK(BM_LevelSelectSwipeHeadlessSoftware)->Arg(0)->Arg(1)->ArgName("miniatures")->Unit(benchmark::kMillisecond);

// A swipe in a window (software or accelerated renderer): events, steps, drawing and presenting.
static void BM_LevelSelectSwipeWindow(benchmark::State& state) {
  auto window = openWindow(state, state.range(1) != 0);
  if (!window) return;
  EngineConfig config;
  config.backend = std::move(window);
  Engine engine(std::move(config));
  useGameData();
  const auto boards = boardsFor(state.range(0) != 0);
  mahjong::SwipingPlane* plane = openLevelSelect(engine, boards);
  if (!plane) {
    state.SkipWithError("the level select did not open");
    return;
  }
  Application::setTargetFrameRate(0);  // no pacing: measure the frame itself
  swipe(state, engine, *plane, [] {});
}
BENCHMARK(BM_LevelSelectSwipeWindow)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->ArgNames({"miniatures", "accelerated"})
    ->Unit(benchmark::kMillisecond);
