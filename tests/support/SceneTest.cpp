// The headless scene-test fixture.
#include "support/SceneTest.h"

#include "platform/assets/Assets.h"
#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Log.h"

namespace testsupport {

using namespace engine;

// Builds the engine first and then sets up logging, frame rate and data folder. The fixed seed
// makes random choices repeat from run to run.
SceneTest::SceneTest() {
  EngineConfig config;
  config.backend = std::make_unique<HeadlessBackend>();
  config.seed = 12345;
  engine_ = std::make_unique<Engine>(std::move(config));
  Log::setStandardError(false);
  Application::setTargetFrameRate(60);
  Assets::setDataDirectory(MAHJONG_TEST_DATA_DIR);
}

SceneTest::~SceneTest() {
  // The engine goes while standard error is still off, so what it logs on shutdown stays quiet;
  // only then is the output turned back on.
  engine_.reset();
  Log::setStandardError(true);
}

void SceneTest::step(int frames) {
  for (int i = 0; i < frames; ++i) engine_->frame();
}

void SceneTest::advance(double seconds) {
  // The tiny slack absorbs rounding in the summed frame times: at 60 frames a second, 0.5 seconds
  // takes 30 frames, not a 31st.
  const double end = Time::unscaledTimeExact() + seconds - 1e-9;
  while (Time::unscaledTimeExact() < end) engine_->frame();
}

void SceneTest::pointerDown(Vec2 p) {
  Input::push({InputEvent::Type::PointerDown, p});
}
void SceneTest::pointerMove(Vec2 p) {
  Input::push({InputEvent::Type::PointerMove, p});
}
void SceneTest::pointerUp(Vec2 p) {
  Input::push({InputEvent::Type::PointerUp, p});
}

void SceneTest::keyDown(Key key) {
  InputEvent e;
  e.type = InputEvent::Type::KeyDown;
  e.key = key;
  Input::push(e);
}

void SceneTest::keyUp(Key key) {
  InputEvent e;
  e.type = InputEvent::Type::KeyUp;
  e.key = key;
  Input::push(e);
}

void SceneTest::tap(Vec2 p) {
  // The frame between keeps press and release out of the same frame.
  pointerDown(p);
  step();
  pointerUp(p);
  step();
}

void SceneTest::pressKey(Key key) {
  keyDown(key);
  step();
  keyUp(key);
  step();
}

}  // namespace testsupport
