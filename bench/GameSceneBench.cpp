// The whole game scene during play: the 144-tile turtle with the HUD, its dialogs waiting above
// the view, the focus frame and the effects, as `mahjong --scene GameScene --board 3` shows it.
//
//   build/release/bench/mahjong_bench --benchmark_filter=GameScene
//   xvfb-run -s "-screen 0 1600x1000x24" build/release/bench/mahjong_bench --benchmark_filter=GameScene
//
// CPU time per frame (the frame's steps and the drawing) with the software renderer of headless
// pictures, and in a window with SDL's software and accelerated renderers; a frame of play in a
// window at the game's own frame rate while one thing happens (a selection, matches, a dialog, the
// zoom, a hint), with the share of the window presented; what a frame that changes nothing costs
// (its steps, then the draw list and its comparison with the last); and the process's CPU use
// while the player is idle in a window, measured with getrusage over a few seconds of real time.
// Without a display the window cases try SDL's "offscreen" driver and are skipped with a message
// when that gives no renderer.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>

#include "AllocationCounter.h"
#include "content/Game.h"
#include "game_screen/BoardScreenController.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/DamageTracker.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/storage/KeyValueStore.h"
#include "support/BoardScreenProbe.h"
#include "tiles/TileController.h"
#include "ui/GenericDialogController.h"

using namespace engine;
using testsupport::probe;

namespace {

// An engine on the headless backend, which draws pictures in memory.
EngineConfig headless() {
  EngineConfig config;
  config.backend = std::make_unique<HeadlessBackend>();
  return config;
}

void useGameData() {
  Log::setStandardError(false);
  if (const char* d = std::getenv("MAHJONG_DATA"); d && *d)
    Assets::setDataDirectory(d);
  else
    Assets::setDataDirectory(MAHJONG_BENCH_DATA_DIR);
}

// Loads the game scene with the turtle and runs frames until the board is dealt and has settled
// into its place (the fit's 3 s slide), `maxSeconds` at most on the backend's clock.
bool enterTheTurtle(Engine& engine, double maxSeconds = 30) {
  mahjong::content::registerScenes();
  mahjong::content::applyLaunchSettings({3, false});
  if (!SceneLoader::loadNow("GameScene")) return false;
  const double start = engine.backend().now();
  double readySince = -1;
  while (engine.backend().now() - start < maxSeconds) {
    engine.frame();
    auto* board = SceneLoader::activeScene().findObjectOfType<mahjong::BoardScreenController>();
    if (!board || !board->isBoardReady()) continue;
    if (readySince < 0) readySince = engine.backend().now();
    if (engine.backend().now() - readySince > 3.5) return true;
  }
  return false;
}

// CPU seconds of the whole process (every thread, a graphics driver's too), or of this thread.
double cpuSeconds(int who = RUSAGE_SELF) {
  rusage u{};
  getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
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

// An engine in a window (accelerated when the benchmark's argument says so) playing the dealt
// turtle; null, with the reason given to the benchmark, when that cannot be had here.
std::unique_ptr<Engine> turtleInWindow(benchmark::State& state, bool accelerated) {
  auto window = openWindow(state, accelerated);
  if (!window) return nullptr;
  EngineConfig config;
  config.backend = std::move(window);
  auto engine = std::make_unique<Engine>(std::move(config));
  useGameData();
  if (!enterTheTurtle(*engine)) {
    state.SkipWithError("the board was not dealt");
    return nullptr;
  }
  return engine;
}

}  // namespace

// One frame of play, headless: the frame's steps, then the picture drawn into memory.
static void BM_GameSceneFrameHeadlessSoftware(benchmark::State& state) {
  Engine engine(headless());
  useGameData();
  Screen::setSize(1280, 800);
  if (!enterTheTurtle(engine)) {
    state.SkipWithError("the board was not dealt");
    return;
  }
  auto& backend = static_cast<HeadlessBackend&>(engine.backend());
  backend.drawPicture();
  const long before = bench::allocationCount();
  for (auto _ : state) {
    engine.frame();
    benchmark::DoNotOptimize(backend.drawPicture());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameSceneFrameHeadlessSoftware)->Unit(benchmark::kMillisecond);

// The board hit test of a release (the view's part of a press), at each tile's position in turn.
static void BM_BoardHitTest(benchmark::State& state) {
  Engine engine(headless());
  useGameData();
  Screen::setSize(1280, 800);
  if (!enterTheTurtle(engine)) {
    state.SkipWithError("the board was not dealt");
    return;
  }
  auto* board = SceneLoader::activeScene().findObjectOfType<mahjong::BoardScreenController>();
  std::vector<Vec2> points;
  for (const auto& t : board->unmatchedTiles()) points.push_back(t->transform().position().xy());
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(probe(*board).pickTileAt(points[i]));
    i = (i + 1) % points.size();
  }
}
BENCHMARK(BM_BoardHitTest);

// One undo in the game scene, the board's whole part of it: the model's step put back, the two
// tiles unmatched and their fade started, the lists, the visibility pass, the counts, the save of
// the game in progress (into the memory store: the file's transaction is the store's own figure)
// and the question to the solver. Each iteration matches a free pair first, untimed.
static void BM_UndoInTheGameScene(benchmark::State& state) {
  Engine engine(headless());
  useGameData();
  Screen::setSize(1280, 800);
  // The first game's page on how to take a pair would hold the board (and undo) behind it.
  KeyValueStore::instance().setInt("hasSeenTutorial_FirstGame", 1);
  if (!enterTheTurtle(engine)) {
    state.SkipWithError("the board was not dealt");
    return;
  }
  auto* board = SceneLoader::activeScene().findObjectOfType<mahjong::BoardScreenController>();
  for (auto _ : state) {
    state.PauseTiming();
    mahjong::TileId a = mahjong::kNoTile, b = mahjong::kNoTile;
    board->model().forEachFreePair([&](mahjong::TileId x, mahjong::TileId y) {
      a = x;
      b = y;
      return true;
    });
    probe(*board).handleTileClicked(board->allTiles()[static_cast<size_t>(a)].get(), true, true);
    probe(*board).handleTileClicked(board->allTiles()[static_cast<size_t>(b)].get(), true, true);
    for (int k = 0; k < 3; ++k) engine.frame();
    const size_t done = probe(*board).history().doneCount();
    state.ResumeTiming();
    probe(*board).undoMove();
    state.PauseTiming();
    if (probe(*board).history().doneCount() + 1 != done) {
      state.SkipWithError("the move was not taken back");
      break;
    }
    for (int k = 0; k < 3; ++k) engine.frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_UndoInTheGameScene)->Unit(benchmark::kMicrosecond);

// An idle frame in a window: the dealt turtle left alone, unpaced (events, the frame's steps, and
// the drawing and presenting of what changed: nothing, but for the clock once a second of game
// time). CPU time is the whole process's, a graphics driver's threads included.
static void BM_GameSceneFrameWindow(benchmark::State& state) {
  auto running = turtleInWindow(state, state.range(0) != 0);
  if (!running) return;
  Engine& engine = *running;
  Application::setTargetFrameRate(0);  // no pacing: measure the frame itself
  engine.frame();
  const long before = bench::allocationCount();
  for (auto _ : state) engine.frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GameSceneFrameWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("accelerated")
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// The player looks at the board and does nothing: the game paces itself at its play frame rate
// (25 frames per second), sleeping between frames. Reported: the process's CPU use in percent of
// one core and the frames per second reached, over 5 s of real time. These are the first seconds
// after the deal, while the music fades out a frame at a time, so every frame runs (and draws
// nothing); scripts/measure-window.sh watches the idle game after that, when the loop sleeps.
static void BM_GameSceneIdleCpuInWindow(benchmark::State& state) {
  auto running = turtleInWindow(state, state.range(0) != 0);
  if (!running) return;
  Engine& engine = *running;
  constexpr double kSeconds = 5;
  double cpu = 0, mainThread = 0, wall = 0;
  long frames = 0;
  for (auto _ : state) {
    const int startFrames = Time::frameCount();
    const double cpuStart = cpuSeconds(), threadStart = cpuSeconds(RUSAGE_THREAD);
    const auto wallStart = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() < kSeconds)
      engine.frame();
    wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    cpu = cpuSeconds() - cpuStart;
    mainThread = cpuSeconds(RUSAGE_THREAD) - threadStart;
    frames = Time::frameCount() - startFrames;
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
  state.counters["main_thread_cpu_percent"] = 100 * mainThread / wall;
  state.counters["fps"] = static_cast<double>(frames) / wall;
  state.counters["target_fps"] = Application::targetFrameRate();
}
BENCHMARK(BM_GameSceneIdleCpuInWindow)->Arg(0)->Arg(1)->ArgName("accelerated")->Iterations(1)->Unit(benchmark::kSecond);

// The steps of one frame of play without any drawing (what the headless game does each frame).
static void BM_GameSceneFrameSteps(benchmark::State& state) {
  Engine engine;
  useGameData();
  Screen::setSize(1280, 800);
  if (!enterTheTurtle(engine)) {
    state.SkipWithError("the board was not dealt");
    return;
  }
  for (auto _ : state) engine.frame();
}
BENCHMARK(BM_GameSceneFrameSteps)->Unit(benchmark::kMicrosecond);

// What a frame that changes nothing adds to its steps: the draw list of the dealt turtle, and its
// comparison with the last frame's, which finds nothing to draw.
static void BM_GameSceneDrawListAndDamage(benchmark::State& state) {
  Engine engine;
  useGameData();
  Screen::setSize(1280, 800);
  if (!enterTheTurtle(engine)) {
    state.SkipWithError("the board was not dealt");
    return;
  }
  DrawList list;
  DamageTracker damage;
  list.build();
  damage.update(list, Screen::width(), Screen::height());
  size_t areas = 0;
  for (auto _ : state) {
    list.build();
    areas += damage.update(list, Screen::width(), Screen::height()).size();
  }
  state.counters["renderers"] = static_cast<double>(list.items().size());
  state.counters["areas"] = static_cast<double>(areas);
}
BENCHMARK(BM_GameSceneDrawListAndDamage)->Unit(benchmark::kMicrosecond);

namespace {
enum PlayScenario { kStill, kSelection, kMatches, kDialog, kZoom, kHint };
const char* scenarioName(int s) {
  static const char* names[] = {"still", "selection", "matches", "dialog", "zoom", "hint"};
  return names[s];
}
}  // namespace

// A frame of play in a window on the software renderer, paced at the game's own frame rate,
// while one thing happens over and over:
//   still      nothing is touched; only the clock changes, once a second
//   selection  a free tile is selected and pulses
//   matches    a free pair is taken every 0.75 s: both tiles' match animation
//   dialog     the no-more-moves dialog slides in, and out again, every 1.5 s
//   zoom       the board zooms in, and out again, every 1.5 s: the whole window changes
//   hint       a hint's sparkles fly over its pair
// CPU time (the whole process's) is per frame that ran (a still game sleeps between them);
// presented_share is the part of the window's pixels handed to the display server per frame.
static void BM_GameScenePlayFrameInWindow(benchmark::State& state) {
  auto running = turtleInWindow(state, false);
  if (!running) return;
  Engine& engine = *running;
  auto& window = static_cast<sdl::SdlBackend&>(engine.backend());
  auto* board = SceneLoader::activeScene().findObjectOfType<mahjong::BoardScreenController>();
  const int scenario = static_cast<int>(state.range(0));
  state.SetLabel(scenarioName(scenario));
  KeyValueStore::instance().setInt("hasSeenZoomPopup", 2);  // no notice in front of the zoom
  SceneObject* dialogObject = SceneLoader::activeScene().findIncludingInactive("NoMoreMovesPopupDialog");
  auto* dialog = dialogObject ? dialogObject->getComponent<mahjong::GenericDialogController>() : nullptr;
  auto takeAPair = [&] {
    for (const auto& pair : board->tilesView().freePairs(board->model()))
      if (pair.tile1 && pair.tile2) {
        probe(*board).handleTileClicked(pair.tile1.get(), true, true);
        probe(*board).handleTileClicked(pair.tile2.get(), true, true);
        return;
      }
  };
  if (scenario == kSelection)
    for (const auto& pair : board->tilesView().freePairs(board->model()))
      if (pair.tile1) {
        probe(*board).handleTileClicked(pair.tile1.get(), true, true);
        break;
      }
  if (scenario == kHint) probe(*board).onHintButtonClicked();
  const double period = scenario == kMatches ? 0.75 : 1.5;
  double next = engine.backend().now();
  bool on = false;
  const long builtBefore = window.builtFrames();
  const long presentedBefore = window.presentedFrames();
  const long long pixelsBefore = window.presentedPixels();
  for (auto _ : state) {
    if (engine.backend().now() >= next) {
      next += period;
      on = !on;
      if (scenario == kMatches) takeAPair();
      if (scenario == kDialog && dialog) on ? dialog->SlideToShow() : dialog->SlideToHide();
      if (scenario == kZoom) on ? probe(*board).onZoomInButtonClicked() : probe(*board).onZoomOutButtonClicked();
    }
    engine.frame();
  }
  const double frames = static_cast<double>(state.iterations());
  state.counters["built_frames_share"] = static_cast<double>(window.builtFrames() - builtBefore) / frames;
  state.counters["presented_frames_share"] = static_cast<double>(window.presentedFrames() - presentedBefore) / frames;
  state.counters["presented_share"] = static_cast<double>(window.presentedPixels() - pixelsBefore) / frames /
                                      (static_cast<double>(Screen::width()) * Screen::height());
}
BENCHMARK(BM_GameScenePlayFrameInWindow)
    ->Arg(kStill)
    ->Iterations(50)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameScenePlayFrameInWindow)
    ->DenseRange(kSelection, kHint)
    ->Iterations(150)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);
