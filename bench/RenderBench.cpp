// Drawing a full 144-tile board at 1280x800: CPU time per frame with SDL's software renderer and
// with the accelerated one, allocations per idle frame, and the process's memory.
//
//   build/release/bench/mahjong_bench --benchmark_filter=Draw
//   xvfb-run -s "-screen 0 1600x1000x24" build/release/bench/mahjong_bench --benchmark_filter=Draw
//
// Without a display the accelerated case tries SDL's "offscreen" video driver and is skipped
// with a message when that gives no renderer either.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AllocationCounter.h"
#include "content/PlaceholderArt.h"
#include "platform/Engine.h"
#include "platform/assets/Assets.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/backends/sdl/SdlBackend.h"
#include "platform/backends/sdl/SoftwareCanvas.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

using namespace engine;

namespace {

// An engine on the headless backend, which draws pictures in memory.
EngineConfig headless() {
  EngineConfig config;
  config.backend = std::make_unique<HeadlessBackend>();
  return config;
}

double residentMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024.0;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

SpriteRef picture(const std::string& name, const TextureRef& fallback) {
  return Assets::hasPicture(name) ? Assets::sprite(name) : Sprite::fromTexture(fallback, 100);
}

// A turtle-like pyramid of 144 sprite tiles (a body and a face each) on a repeated background,
// seen by a main camera and a GUI camera with a line of text: what the game scene draws.
void buildBoard(Scene& scene) {
  Scene::BuildScope scope(scene);
  SceneObject& cam = scene.createObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, 0, -10});
  auto& c = cam.addComponent<Camera>();
  c.orthographicSize = 3.2f;
  c.cullingMask = ~(1u << 5);
  SceneObject& gui = scene.createObject("GUI Camera");
  gui.transform().setPosition({0, 0, -10});
  auto& g = gui.addComponent<Camera>();
  g.depth = 1;
  g.clearFlags = Camera::ClearFlags::Nothing;
  g.cullingMask = 1u << 5;

  SceneObject& ground = scene.createObject("Background");
  ground.transform().setPosition({0, 0, 10});
  auto& q = ground.addComponent<QuadRenderer>();
  q.size = {11, 7};
  q.sortingOrder = -100;
  q.material.mainTexture = picture("backgrounds/felt", mahjong::content::PlaceholderArt::checker({0.2f, 0.4f, 0.2f, 1},
                                                                                                 {0.1f, 0.3f, 0.1f, 1}))
                               ->texture;
  q.material.textureScale = {4, 3};

  const SpriteRef body = picture("tiles/ivory/body", mahjong::content::PlaceholderArt::tileBody());
  struct Layer {
    int cols, rows;
  };
  const Layer layers[] = {{12, 6}, {10, 4}, {6, 3}, {4, 3}, {2, 1}};  // 72 + 40 + 18 + 12 + 2 = 144
  int n = 0;
  for (int l = 0; l < 5; ++l)
    for (int r = 0; r < layers[l].rows; ++r)
      for (int k = 0; k < layers[l].cols; ++k, ++n) {
        SceneObject& tile = scene.createObject("Tile" + std::to_string(n));
        tile.transform().setPosition({(static_cast<float>(k) - static_cast<float>(layers[l].cols - 1) / 2) * 0.64f -
                                          0.08f * static_cast<float>(l),
                                      (static_cast<float>(layers[l].rows - 1) / 2 - static_cast<float>(r)) * 0.8f +
                                          0.08f * static_cast<float>(l),
                                      -0.01f * static_cast<float>(r) - static_cast<float>(l)});
        auto& b = scene.createObject("Tile", &tile).addComponent<SpriteRenderer>();
        b.sprite = body;
        b.sortingOrder = 10 * l + 1;
        auto& f = scene.createObject("Image", &tile).addComponent<SpriteRenderer>();
        const std::string face = "faces/classic/dots" + std::to_string(n % 9 + 1);
        f.sprite = picture(face, mahjong::content::PlaceholderArt::dotsFace(n % 9 + 1, {0.2f, 0.4f, 0.8f, 1}));
        f.transform().setLocalScale({0.9f, 0.9f, 1});
        f.sortingOrder = 10 * l + 10;
        if ((n % 3) == 0) b.color = f.color = {0.62f, 0.62f, 0.68f, 1};  // the movable-tiles dimming
      }
  SceneObject& label = scene.createObject("Timer");
  label.setLayer(5);
  label.transform().setPosition({0, 2.9f, 0});
  auto& t = label.addComponent<TextMesh>();
  t.text = "Time <b>12:34</b>";
  t.characterSize = 0.03f;
}

void setUp() {
  Log::setStandardError(false);
  if (const char* d = std::getenv("MAHJONG_DATA"); d && *d)
    Assets::setDataDirectory(d);
  else
    Assets::setDataDirectory(MAHJONG_BENCH_DATA_DIR);
}
}  // namespace

// The software renderer into memory, as headless pictures are drawn: build the draw list and
// rasterise it.
static void BM_DrawBoardSoftware(benchmark::State& state) {
  Engine engine(headless());
  setUp();
  Screen::setSize(1280, 800);
  buildBoard(SceneLoader::activeScene());
  engine.frame();
  auto& backend = static_cast<HeadlessBackend&>(engine.backend());
  backend.drawPicture();  // uploads textures, fills the glyph atlas
  const long before = bench::allocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(backend.drawPicture());
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(BM_DrawBoardSoftware)->Unit(benchmark::kMillisecond);

// The draw list alone (the engine's share of every frame, whatever the backend).
static void BM_BuildDrawList(benchmark::State& state) {
  Engine engine(headless());
  setUp();
  Screen::setSize(1280, 800);
  buildBoard(SceneLoader::activeScene());
  engine.frame();
  static_cast<HeadlessBackend&>(engine.backend()).drawPicture();
  DrawList list;
  list.build();
  const long before = bench::allocationCount();
  for (auto _ : state) {
    list.build();
    benchmark::DoNotOptimize(list.vertices().data());
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["triangles"] = static_cast<double>(list.indices().size() / 3);
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// A whole idle frame of the window backend: events, the frame's steps, drawing and presenting.
static void BM_DrawBoardWindow(benchmark::State& state) {
  sdl::SdlBackendOptions options;
  options.renderer = state.range(0) == 0 ? sdl::RendererChoice::Software : sdl::RendererChoice::OpenGL;
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto window = sdl::SdlBackend::open(options);
  if (!window) {
    state.SkipWithError("no window could be opened (no display and no offscreen renderer)");
    return;
  }
  if (state.range(0) != 0 && !window->accelerated()) {
    state.SkipWithError("no accelerated renderer on this machine");
    return;
  }
  state.SetLabel(window->rendererName());
  EngineConfig config;
  config.backend = std::move(window);
  Engine engine(std::move(config));
  setUp();
  Application::setTargetFrameRate(0);  // no pacing: measure the frame itself
  buildBoard(SceneLoader::activeScene());
  engine.frame();
  engine.frame();
  const long before = bench::allocationCount();
  for (auto _ : state) engine.frame();
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::allocationCount() - before) / static_cast<double>(state.iterations());
  state.counters["rss_MB"] = residentMegabytes();
}
BENCHMARK(BM_DrawBoardWindow)->Arg(0)->Arg(1)->ArgName("accelerated")->Unit(benchmark::kMillisecond);
