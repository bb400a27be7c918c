// The frame loop while nothing moves: it sleeps until the next scheduled moment (a timed call, a
// routine's wait, a tween's delay, scripted input, the end of the run), keeps every frame while
// something animates or input is held, and loses no game time to its sleeps. The headless
// backend sleeps here as a window does: its clock jumps to the moment the engine names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/backends/headless/HeadlessBackend.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
class Clockwork : public Component {
  ENGINE_COMPONENT(Clockwork)
 public:
  std::vector<double> ticks;           // game time of each timed call
  std::vector<double> pointerDowns;    // real time of each press seen in a frame step
  std::vector<double> routineSteps;    // game time of a routine's steps
  std::function<void()> inNextUpdate;  // run in a frame, as game code runs
  void tickEverySecond() {
    invoke("Tick", 1.0f, [this] {
      ticks.push_back(Time::timeExact());
      tickEverySecond();
    });
  }
  Routine waitThenStep(float seconds) {
    routineSteps.push_back(Time::timeExact());
    co_await waitForSeconds(seconds);
    routineSteps.push_back(Time::timeExact());
  }
  Routine waitForFlag(const bool* flag) {
    co_await waitUntil([flag] { return *flag; });
  }

 protected:
  void Update() override {
    if (Input::getMouseButtonDown(0)) pointerDowns.push_back(Time::unscaledTimeExact());
    if (inNextUpdate) std::exchange(inNextUpdate, nullptr)();
  }
};

class EngineIdleLoopTest : public testsupport::SceneTest {
 protected:
  EngineIdleLoopTest() {
    backend().setSleepsWhenIdle(true);
    Screen::setSize(400, 300);
    SceneObject& cam = scene().createObject("Main Camera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();
    SceneObject& o = scene().createObject("Sprite");
    auto& s = o.addComponent<SpriteRenderer>();
    auto texture = std::make_shared<Texture>("white", 8, 8);
    texture->setPixels(std::vector<uint8_t>(8 * 8 * 4, 255));
    s.sprite = Sprite::fromTexture(texture, 8);
    sprite = &o;
    clockwork = &scene().createObject("Clockwork").addComponent<Clockwork>();
  }
  HeadlessBackend& backend() { return static_cast<HeadlessBackend&>(engine().backend()); }
  // Frames until the backend's clock reaches `seconds` from now; returns how many ran.
  int runFor(double seconds) {
    const double end = backend().now() + seconds - 1e-9;
    int frames = 0;
    while (backend().now() < end) {
      engine().frame();
      ++frames;
    }
    return frames;
  }
  SceneObject* sprite = nullptr;
  Clockwork* clockwork = nullptr;
};
}  // namespace

TEST_F(EngineIdleLoopTest, ATimedCallEverySecondWakesTheSleepingLoopAndNoGameTimeIsLost) {
  setFrameRate(25);
  clockwork->tickEverySecond();
  const int frames = runFor(10);
  // A tick at each second, as at 25 frames per second without sleeping, and the game clock as
  // far on as the wall clock: sleeps are not clamped like a stalled frame.
  ASSERT_GE(clockwork->ticks.size(), 9u);
  for (size_t i = 0; i < clockwork->ticks.size(); ++i)
    EXPECT_NEAR(clockwork->ticks[i], static_cast<double>(i + 1), 1.0 / 25 + 1e-6) << i;
  EXPECT_NEAR(Time::timeExact(), Time::unscaledTimeExact(), 1e-6);
  EXPECT_LT(frames, 60) << "frames ran while nothing was due";
  EXPECT_GT(backend().sleptSeconds(), 8.0);
}

TEST_F(EngineIdleLoopTest, AnythingThatMovesKeepsEveryFrame) {
  setFrameRate(25);
  runFor(1);
  struct Case {
    const char* what;
    std::function<void()> start;
  };
  auto* particles = &scene().createObject("Sparks").addComponent<ParticleSystem>();
  particles->looping = true;
  particles->rate = 20;
  bool flag = false;
  const Case cases[] = {
      {"a tween",
       [&] {
         Tweens::move(*sprite, {1, 1, 0}, 2.0f);
       }},
      {"particles", [&] { particles->play(); }},
      {"a routine waiting for a condition", [&] { clockwork->startRoutine("flag", clockwork->waitForFlag(&flag)); }},
      {"a held pointer",
       [&] {
         pointerDown({10, 10});
       }},
      {"a held key", [&] { keyDown(Key::Left); }},
  };
  for (const Case& c : cases) {
    c.start();
    EXPECT_EQ(runFor(1.0), 25) << c.what;
    particles->stop();
    particles->clear();
    flag = true;
    pointerUp({10, 10});
    keyUp(Key::Left);
    runFor(2.5);  // the tween ends, the routine finishes, the input is let go
    flag = false;
    EXPECT_LE(runFor(1.0), 3) << "after " << c.what;
  }
}

TEST_F(EngineIdleLoopTest, SleepsEndOnTheScheduledMoments) {
  setFrameRate(25);
  runFor(1);
  // A routine's wait, a tween's delay and scripted input are each due at 2.3 s from here.
  const double start = Time::timeExact();
  clockwork->startRoutine("wait", clockwork->waitThenStep(2.3f));
  runFor(3);
  ASSERT_EQ(clockwork->routineSteps.size(), 2u);
  EXPECT_NEAR(clockwork->routineSteps[1] - start, 2.3, 1e-6);

  const Vec3 from = sprite->transform().position();
  double made = 0;
  clockwork->inNextUpdate = [&] {
    Tweens::move(*sprite, {2, 0, 0}, 0.5f).delay(2.3f);
    made = backend().now();
  };
  while (made == 0 || backend().now() < made + 2.2) {
    engine().frame();
    EXPECT_EQ(sprite->transform().position(), from) << "still waiting for its delay";
  }
  int frames = 0;
  while (backend().now() < made + 3.0) {
    engine().frame();
    ++frames;
  }
  EXPECT_EQ(sprite->transform().position(), (Vec3{2, 0, 0}));
  EXPECT_LE(frames, 12 + 2 + 2) << "the tween's half second of frames and the wait for it";

  std::string error;
  auto script = InputScript::parse(std::to_string(backend().now() + 2.3) + " down 10 10\n", error);
  ASSERT_TRUE(script) << error;
  const double pressAt = backend().now() + 2.3;
  engine().setInputScript(std::move(*script));
  runFor(3);
  ASSERT_EQ(clockwork->pointerDowns.size(), 1u);
  EXPECT_NEAR(clockwork->pointerDowns[0], pressAt, 1.0 / 25 + 1e-6) << "answered in the frame at its time";
}

TEST_F(EngineIdleLoopTest, APausedGameSleepsAtMostTheLongestIdleWaitAndARunEndsOnTime) {
  setFrameRate(25);
  clockwork->tickEverySecond();
  Time::setTimeScale(0);  // game time stands: the tick is never due
  runFor(1);
  const int frames = runFor(10);
  EXPECT_TRUE(clockwork->ticks.empty());
  EXPECT_LE(frames, static_cast<int>(10 / Engine::kMaxIdleSeconds) + 2);
  EXPECT_GE(frames, static_cast<int>(10 / Engine::kMaxIdleSeconds) - 1);

  const double begin = backend().now();
  engine().run({std::nullopt, 4.5});
  EXPECT_NEAR(backend().now() - begin, 4.5, 1.0 / 25 + 1e-6);
}

TEST_F(EngineIdleLoopTest, ATweenOnGameTimeCaughtByAPauseLetsTheLoopSleepAndGoesOnAfterIt) {
  setFrameRate(25);
  runFor(1);
  // A dialog pauses the game while a tween on game time is half way (a tile sliding in).
  clockwork->inNextUpdate = [&] { Tweens::move(*sprite, {2, 0, 0}, 1.0f); };
  runFor(0.5);
  ASSERT_EQ(Tweens::activeCount(), 1u);
  Time::setTimeScale(0);
  runFor(1);
  const Vec3 halfWay = sprite->transform().position();
  EXPECT_LE(runFor(10), static_cast<int>(10 / Engine::kMaxIdleSeconds) + 2) << "it cannot move, so it waits";
  EXPECT_EQ(sprite->transform().position(), halfWay);
  clockwork->inNextUpdate = [] { Time::setTimeScale(1); };
  runFor(2);
  EXPECT_EQ(sprite->transform().position(), (Vec3{2, 0, 0})) << "it goes on when the game does";
}

TEST(TimeAdvanceTest, AStallIsClampedButTimeSleptOnPurposeCountsInFull) {
  Time::reset();
  Time::advance(2.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), Time::kMaximumDeltaTime);
  Time::advance(2.0, 1.9);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 2.0f);
  Time::advance(2.0, 1.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f + Time::kMaximumDeltaTime);
  Time::setTimeScale(0.5f);
  Time::advance(1.0, 1.0);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
  Time::reset();
}
