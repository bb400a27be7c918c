// Routines, timed calls and tweens on game time and real time.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/TimedCalls.h"
#include "platform/tween/Tween.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// Notes the frame number of each routine step and counts named calls, so that the tests can
// compare exact frames.
class Worker : public Component {
  ENGINE_COMPONENT(Worker)
 public:
  std::vector<int> stepFrames;
  int fired = 0;

  // Registers the method under a name, which lets invoke("Fire", 0.5f) reach it without being
  // given a function.
  Worker() { addReceiver<&Worker::Fire>("Fire"); }
  void Fire() { ++fired; }

  // Never ends by itself: it runs until it is stopped by name or its object is switched off. It
  // notes the frame before waiting, so its first entry is the frame it was started in.
  Routine everyTenthOfASecond() {
    for (;;) {
      stepFrames.push_back(Time::frameCount());
      co_await waitForSeconds(0.1f);
    }
  }
  Routine throwsOnSecondStep() {
    // The wait moves the exception out of startRoutine() and into a later frame, where the engine
    // is the one resuming the routine.
    co_await nextFrame();
    throw std::runtime_error("boom");
  }
  std::vector<int> realStepFrames;
  Routine everyTenthOfARealSecond() {
    for (;;) {
      realStepFrames.push_back(Time::frameCount());
      co_await waitForSecondsRealtime(0.1f);
    }
  }
};

// Starts, in its first frame step, a routine that notes the frame before and after it waits for
// the next one.
class NextFrameStarter : public Component {
  ENGINE_COMPONENT(NextFrameStarter)
 public:
  std::vector<int> frames;
  void Update() override {
    // Update comes every frame, but the routine must be started only once for the frame numbers to
    // be comparable.
    if (started_) return;
    started_ = true;
    startRoutine("wait", waitsAFrame());
  }
  Routine waitsAFrame() {
    frames.push_back(Time::frameCount());
    co_await nextFrame();
    frames.push_back(Time::frameCount());
  }

 private:
  bool started_ = false;
};

// Offers one Worker on demand; the tests set a frame rate or advance the clock and then check what
// ran in which frame.
class TimeTest : public testsupport::SceneTest {
 protected:
  Worker& worker() {
    // Made at first use, so its object enters the scene at that point of the test. The pointer is
    // not reset when the object is destroyed, so worker() must not be called after that.
    if (!worker_) worker_ = &scene().createObject("Worker").addComponent<Worker>();
    return *worker_;
  }
  Worker* worker_ = nullptr;
};
}  // namespace

TEST_F(TimeTest, ARoutineWaitingATenthOfASecondStepsEveryTenFramesAt100FpsUntilStoppedByName) {
  setFrameRate(100);
  step();  // frame 1
  worker().startRoutine("tick", worker().everyTenthOfASecond());
  step(35);
  // A frame lasts 0.01 s, so the wait takes ten frames. The first step runs at once in frame 1,
  // then come 11, 21 and 31; 35 steps end at frame 36, before 41 is due.
  EXPECT_EQ(worker().stepFrames, (std::vector<int>{1, 11, 21, 31}));
  EXPECT_TRUE(worker().isRoutineRunning("tick"));
  worker().stopRoutine("tick");
  EXPECT_FALSE(worker().isRoutineRunning("tick"));
  step(20);
  EXPECT_EQ(worker().stepFrames.size(), 4u);
}

TEST_F(TimeTest, ARoutineStopsWhenItsObjectIsSwitchedOff) {
  worker().startRoutine("tick", worker().everyTenthOfASecond());
  advance(0.35);
  ASSERT_TRUE(worker().isRoutineRunning("tick"));
  const size_t stepsWhileOn = worker().stepFrames.size();
  // One step at the start and one each at about 0.1, 0.2 and 0.3 s.
  EXPECT_GE(stepsWhileOn, 4u) << "the routine was stepping";
  worker().gameObject().setActive(false);
  // The routine is gone as soon as setActive() returns, without a frame in between.
  EXPECT_FALSE(worker().isRoutineRunning("tick"));
  advance(1.0);
  EXPECT_EQ(worker().stepFrames.size(), stepsWhileOn) << "its steps stop";
  worker().gameObject().setActive(true);
  advance(1.0);
  EXPECT_EQ(worker().stepFrames.size(), stepsWhileOn) << "and do not come back with the object";
}

TEST_F(TimeTest, ARoutineOnGameTimeStandsStillAtTimeScaleZeroWhileOneOnRealTimeGoesOn) {
  setFrameRate(100);
  step();
  worker().startRoutine("game", worker().everyTenthOfASecond());
  worker().startRoutine("real", worker().everyTenthOfARealSecond());
  Time::setTimeScale(0);
  advance(0.55);
  EXPECT_EQ(worker().stepFrames.size(), 1u) << "only the first step, taken when it started";
  // The step at the start plus five at 0.1 to 0.5 s of real time.
  EXPECT_EQ(worker().realStepFrames.size(), 6u);
  Time::setTimeScale(1);
  advance(0.1);
  // None of the wait was used up while game time stood still, so it needs its full 0.1 s now.
  EXPECT_EQ(worker().stepFrames.size(), 2u);
}

TEST_F(TimeTest, ARoutineWaitingForTheNextFrameResumesInTheNextFrameNotTheOneItStartedIn) {
  // Started in a frame step, before the routines of that frame run.
  auto& starter = scene().createObject("Starter").addComponent<NextFrameStarter>();
  // Two frames would do; the third shows that the routine ended after its second entry.
  step(3);
  ASSERT_EQ(starter.frames.size(), 2u);
  EXPECT_EQ(starter.frames[1], starter.frames[0] + 1);
  // Started between frames.
  starter.frames.clear();
  // The first half runs inside startRoutine(), with the number of the frame last stepped, and the
  // second half in the step that follows.
  starter.startRoutine("again", starter.waitsAFrame());
  step();
  ASSERT_EQ(starter.frames.size(), 2u);
  EXPECT_EQ(starter.frames[1], starter.frames[0] + 1);
}

TEST_F(TimeTest, TimedCallsFireOnTheExactFrame) {
  setFrameRate(100);
  step();  // frame 1
  std::vector<int> frames;
  std::function<void()> tick = [&] {
    frames.push_back(Time::frameCount());
    // The callback books itself again while it is running. Each new delay counts from the frame it
    // fired in, giving 1 + 10 = 11, then 21 and 31, and after the third there is no further
    // booking.
    if (frames.size() < 3) worker().invoke("Tick", 0.1f, tick);
  };
  worker().invoke("Tick", 0.1f, tick);
  step(40);
  EXPECT_EQ(frames, (std::vector<int>{11, 21, 31})) << "0.1 s at 100 frames per second is ten frames";
}

TEST_F(TimeTest, CancellingATimedCallByNameCancelsItOnThatObjectOnly) {
  Worker& other = scene().createObject("Other").addComponent<Worker>();
  int mine = 0, theirs = 0;
  // Both objects use the same name, so a cancel that went by name alone would stop the other one
  // too.
  worker().invoke("UpdateTime", 0.5f, [&] { ++mine; });
  other.invoke("UpdateTime", 0.5f, [&] { ++theirs; });
  worker().cancelInvoke("UpdateTime");
  EXPECT_FALSE(worker().isInvoking("UpdateTime"));
  EXPECT_TRUE(other.isInvoking("UpdateTime"));
  advance(1.0);
  EXPECT_EQ(mine, 0);
  EXPECT_EQ(theirs, 1);
}

TEST_F(TimeTest, AnExceptionEndsOnlyItsRoutineAndIsLogged) {
  // Has to exist before the routine throws, or the message would not be captured.
  Log::Capture log;
  worker().startRoutine("bad", worker().throwsOnSecondStep());
  worker().startRoutine("tick", worker().everyTenthOfASecond());
  step(10);
  EXPECT_FALSE(worker().isRoutineRunning("bad"));
  EXPECT_TRUE(worker().isRoutineRunning("tick"));
  EXPECT_TRUE(log.contains("Routine bad ended by an exception: boom"));
}

TEST_F(TimeTest, TimedCallsWaitWhileTheTimeScaleIsZeroButARealTimeTweenGoesOn) {
  setFrameRate(50);
  step();
  worker().invoke("Fire", 0.5f);
  SceneObject& panel = scene().createObject("Panel");
  Tweens::move(panel, {0, 10, 0}, 1.0f).ease(Ease::Linear).realtime();
  Time::setTimeScale(0);
  advance(2.0);
  EXPECT_EQ(worker().fired, 0);
  EXPECT_TRUE(worker().isInvoking("Fire"));
  EXPECT_FLOAT_EQ(panel.transform().position().y, 10.0f);
  Time::setTimeScale(1);
  // At 50 frames per second this is 26 frames, one more than the 25 the half second needs.
  advance(0.52);
  EXPECT_EQ(worker().fired, 1);
  EXPECT_FALSE(worker().isInvoking("Fire"));
}

TEST_F(TimeTest, CancellingANameStopsEveryPendingCallOfIt) {
  int calls = 0;
  worker().invoke("UpdateTime", 1.0f, [&] { ++calls; });
  worker().invoke("UpdateTime", 1.5f, [&] { ++calls; });
  // Adds 10 where the others add 1, so the total tells which calls fired: 10 means this one alone.
  worker().invoke("Other", 1.0f, [&] { calls += 10; });
  worker().cancelInvoke("UpdateTime");
  advance(2.0);
  EXPECT_EQ(calls, 10);
}

TEST_F(TimeTest, TimedCallsFireOnInactiveObjectsButNeverAfterDestruction) {
  int calls = 0;
  worker().invoke("a", 0.1f, [&] { ++calls; });
  // Unlike a routine, a timed call goes on when its object is switched off.
  worker().gameObject().setActive(false);
  advance(0.2);
  EXPECT_EQ(calls, 1);
  worker().invoke("b", 0.1f, [&] { ++calls; });
  // Destroying the object drops the call still pending on it, so the count stays at 1.
  scene().destroy(worker().gameObject());
  advance(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(TimeTest, ALongFrameEndsATweenExactlyOnItsTargetAndCallsItsCompletionOnce) {
  SceneObject& o = scene().createObject("O");
  int completions = 0;
  float lastProgress = -1;
  Tweens::scale(o, {2, 3, 1}, 0.3f).onProgress([&](float p) { lastProgress = p; }).onComplete([&] { ++completions; });
  step();           // a tween starts moving in the frame after it is made
  setFrameRate(2);  // one frame of 0.5 s: longer than the tween
  step(3);
  EXPECT_EQ(o.transform().localScale(), (Vec3{2, 3, 1}));
  // The long frame would carry the tween to 0.5 / 0.3, about 1.67 of its length; progress has to
  // stop at exactly 1.
  EXPECT_EQ(lastProgress, 1.0f);
  // The frames after the end would show a second completion if there were one.
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tweens::isTweening(o));
}

TEST_F(TimeTest, CancellingAnObjectsTweensStopsThemWithoutCompletion) {
  SceneObject& o = scene().createObject("O");
  bool completed = false;
  Tweens::move(o, {5, 0, 0}).onComplete([&] { completed = true; });
  // A second tween on the same object, with a setter that does nothing, so that cancel() has two
  // to stop.
  Tweens::value(o, 0.0f, 1.0f, 1.0f, [](float) {});
  step(10);
  EXPECT_TRUE(Tweens::isTweening(o));
  Tweens::cancel(o);
  float x = o.transform().position().x;
  step(100);
  EXPECT_FALSE(completed);
  EXPECT_EQ(o.transform().position().x, x);
  // Shows that the tween was under way when it was cancelled; otherwise an unchanged position
  // would prove nothing.
  EXPECT_GT(x, 0.0f);
}

TEST_F(TimeTest, ADelayedTweenKeepsTheRestOfTheFrameInWhichItsDelayEnds) {
  setFrameRate(10);
  step();
  SceneObject& o = scene().createObject("O");
  Tweens::move(o, {10, 0, 0}, 1.0f).delay(0.25f).ease(Ease::Linear);
  step(2);  // 0.2 s of the delay
  EXPECT_EQ(o.transform().position().x, 0.0f);
  step();  // the delay ends 0.05 s into this frame: the tween moves for the other 0.05 s
  // The speed is 10 units a second: 0.05 s gives 0.5, and the next full frame of 0.1 s adds 1 to
  // make 1.5.
  EXPECT_NEAR(o.transform().position().x, 0.5f, 1e-3f);
  step();
  EXPECT_NEAR(o.transform().position().x, 1.5f, 1e-3f);
}

TEST_F(TimeTest, ADelayedTweenTakesItsStartValueWhenTheDelayEnds) {
  SceneObject& o = scene().createObject("O");
  Tweens::move(o, {10, 0, 0}, 0.5f).delay(0.5f).ease(Ease::Linear);
  advance(0.25);
  o.transform().setPosition({5, 0, 0});  // moved by someone else during the delay
  advance(0.5);
  // Half of the tween has passed, so it stands midway between 5 and 10, at 7.5. A start value
  // taken when the tween was made would give 5.
  EXPECT_NEAR(o.transform().position().x, 7.5f, 0.2f);
  advance(0.3);
  EXPECT_FLOAT_EQ(o.transform().position().x, 10.0f);
}
