// Frame-loop overhead of the engine core, and tween stepping.
#include <benchmark/benchmark.h>

#include "platform/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLoader.h"
#include "platform/core/Time.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {
class Spinner : public Component {
  ENGINE_COMPONENT(Spinner)
 public:
  float angle = 0;

 protected:
  void Update() override { angle += Time::deltaTime(); }
};

class Watcher : public Component {
  ENGINE_COMPONENT(Watcher)
 protected:
  void LateUpdate() override { benchmark::DoNotOptimize(transform().position()); }
};
}  // namespace

// One frame of a scene of N objects, each with two components (an Update and a LateUpdate),
// in a hierarchy of ten containers, as a board of tiles is built.
static void BM_FrameLoop(benchmark::State& state) {
  Log::setStandardError(false);
  Engine engine;
  Scene& scene = SceneLoader::activeScene();
  const int n = static_cast<int>(state.range(0));
  SceneObject* layers[10];
  for (int l = 0; l < 10; ++l) layers[l] = &scene.createObject("Layer" + std::to_string(l + 1));
  for (int i = 0; i < n; ++i) {
    SceneObject& o = scene.createObject("Tile", layers[i % 10]);
    o.addComponent<Spinner>();
    o.addComponent<Watcher>();
  }
  engine.frame();
  for (auto _ : state) engine.frame();
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameLoop)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Stepping N running tweens (half of them value tweens with a callback).
static void BM_TweenStep(benchmark::State& state) {
  Log::setStandardError(false);
  Engine engine;
  Scene& scene = SceneLoader::activeScene();
  const int n = static_cast<int>(state.range(0));
  float sink = 0;
  for (int i = 0; i < n; ++i) {
    SceneObject& o = scene.createObject("T");
    if (i % 2)
      Tweens::move(o, {1, 2, 3}, 1e9f);
    else
      Tweens::value(o, 0.0f, 1.0f, 1e9f, [&](float v) { sink += v; });
  }
  engine.frame();
  for (auto _ : state) Tweens::step(0.016f, 0.016f);
  benchmark::DoNotOptimize(sink);
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_TweenStep)->Arg(1000)->Unit(benchmark::kMicrosecond);
