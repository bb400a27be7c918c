// From launch to the title screen's first frame, as `mahjong` starts for a player who has answered
// the consent question before: the engine and its window,
// the first scene with its 40 counted frames at 30 frames per second, the background load of the
// title scene, and the title's first frame drawn.
//
//   build/release/bench/mahjong_bench --benchmark_filter=Launch
//   xvfb-run -s "-screen 0 1600x1000x24" build/release/bench/mahjong_bench --benchmark_filter=Launch
//
// Wall time per launch, with the picture cache emptied first, so every picture is read and
// decoded again as at a real start (the operating system's file cache stays warm). The counters
// split it: start_ms (engine, window and the first scene up to its first frame), count_ms (the
// first screen's counted frames: paced at 30 per second in a window, instant headless), build_ms
// (the frame that starts the title's background load, at whose end the title scene is built and
// its pictures are read), activate_ms (until the title is the active scene: its components wake)
// and title_frame_ms (its first frame: the components' first steps and the drawing).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

#include "content/Game.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/render/Screen.h"
#include "screens/FirstScreenController.h"
#include "services/GDPRDialogController.h"

using namespace engine;

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) {
  return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

void useGameData() {
  Log::setStandardError(false);
  if (const char* d = std::getenv("MAHJONG_DATA"); d && *d)
    Assets::setDataDirectory(d);
  else
    Assets::setDataDirectory(MAHJONG_BENCH_DATA_DIR);
}

struct Phases {
  double start = 0, count = 0, build = 0, activate = 0, titleFrame = 0;
};

// One launch on a fresh engine (made by `makeEngine`); false when the title never came.
template <class MakeEngine>
bool launch(MakeEngine makeEngine, Phases& phases) {
  const auto t0 = Clock::now();
  Assets::clearCache();
  std::unique_ptr<Engine> engine = makeEngine();
  if (!engine) return false;
  useGameData();
  // A returning player's launch: the consent question was answered on the first one.
  engine->store().setString(mahjong::GDPRDialogController::kChoiceKey, "npa");
  mahjong::content::registerScenes();
  if (!SceneLoader::loadNow(mahjong::content::firstSceneName())) return false;
  engine->frame();
  phases.start += msSince(t0);
  const auto t1 = Clock::now();
  auto first = [] { return SceneLoader::activeScene().findObjectOfType<mahjong::FirstScreenController>(); };
  // Up to the last counted frame before the one that starts the load.
  for (int i = 0; i < 200 && first() && first()->counter > 1 && !first()->async; ++i) engine->frame();
  phases.count += msSince(t1);
  const auto t2 = Clock::now();
  engine->frame();
  phases.build += msSince(t2);
  const auto t2b = Clock::now();
  for (int i = 0; i < 20 && SceneLoader::activeScene().name() != "TitleScene"; ++i) engine->frame();
  if (SceneLoader::activeScene().name() != "TitleScene") return false;
  phases.activate += msSince(t2b);
  const auto t3 = Clock::now();
  engine->frame();
  if (auto* headless = dynamic_cast<HeadlessBackend*>(&engine->backend()))
    benchmark::DoNotOptimize(headless->drawPicture());
  phases.titleFrame += msSince(t3);
  SceneLoader::clearRegistry();
  return true;
}

void report(benchmark::State& state, const Phases& p) {
  const auto n = static_cast<double>(state.iterations());
  state.counters["start_ms"] = p.start / n;
  state.counters["count_ms"] = p.count / n;
  state.counters["build_ms"] = p.build / n;
  state.counters["activate_ms"] = p.activate / n;
  state.counters["title_frame_ms"] = p.titleFrame / n;
}

}  // namespace

static void BM_LaunchToTitleHeadless(benchmark::State& state) {
  Phases phases;
  for (auto _ : state) {
    const bool ok = launch(
        [] {
          auto e = std::make_unique<Engine>();
          Screen::setSize(1280, 800);
          return e;
        },
        phases);
    if (!ok) {
      state.SkipWithError("the title scene did not come");
      return;
    }
  }
  report(state, phases);
}
BENCHMARK(BM_LaunchToTitleHeadless)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// In a window (SDL's software renderer, or the accelerated one when the argument says so), paced
// as the game paces itself.
static void BM_LaunchToTitleWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const bool accelerated = state.range(0) != 0;
  Phases phases;
  std::string renderer;
  for (auto _ : state) {
    const bool ok = launch(
        [&]() -> std::unique_ptr<Engine> {
          sdl::SdlBackendOptions options;
          options.renderer = accelerated ? sdl::RendererChoice::OpenGL : sdl::RendererChoice::Software;
          auto window = sdl::SdlBackend::open(options);
          if (!window || (accelerated && !window->accelerated())) return nullptr;
          renderer = window->rendererName();
          EngineConfig config;
          config.backend = std::move(window);
          return std::make_unique<Engine>(std::move(config));
        },
        phases);
    if (!ok) {
      state.SkipWithError(accelerated ? "no accelerated window here" : "no window could be opened");
      return;
    }
  }
  state.SetLabel(renderer);
  report(state, phases);
}
BENCHMARK(BM_LaunchToTitleWindow)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("accelerated")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
