// Particle bursts and streams: play, stop, clear, emission, rewind, fade and scale.
#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {
// Checks how a particle system's count, age, colour and size follow from its settings and the time
// played. The fixture sets up a one-second system with a burst of ten particles, and the tests
// change settings before play(), then move time on with advance() or step() and read the particles
// back. Equal minimum and maximum lifetimes make the moment of death exact, so counts can be
// compared without tolerance for bursts.
class ParticleSystemTest : public testsupport::SceneTest {
 protected:
  ParticleSystemTest() {
    SceneObject& o = scene().createObject("Sparks");
    ps = &o.addComponent<ParticleSystem>();
    ps->burstCount = 10;
    ps->duration = 1;
    ps->lifetimeMin = ps->lifetimeMax = 0.5f;
    ps->sizeStart = 0.2f;
    ps->sizeEnd = 0;
    ps->colorStart = Color::white();
    ps->colorEnd = Color::white().withAlpha(0);
  }
  ParticleSystem* ps = nullptr;
};
}  // namespace

TEST_F(ParticleSystemTest, ABurstFadesAndShrinksOverItsLifetimeAndThenIsGone) {
  ps->play();
  EXPECT_EQ(ps->particleCount(), 10u);
  // Half of the 0.5 second lifetime: alpha is halfway from 1 to 0, size halfway from 0.2 to 0.
  advance(0.25);
  ASSERT_EQ(ps->particleCount(), 10u);
  for (const auto& p : ps->particles()) {
    EXPECT_NEAR(p.color.a, 0.5f, 0.05f);
    EXPECT_NEAR(p.size, 0.1f, 0.01f);
    EXPECT_GT(Vec3::distance(p.position, {0, 0, 0}), 0.0f);  // they fly
  }
  advance(0.3);
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, ContinuousEmissionFollowsTheRateWhileEmissionIsOn) {
  ps->burstCount = 0;
  ps->rate = 20;
  // Longer than the test runs, so no particle dies and the count shows emission alone: 20 a second
  // for 0.5 seconds is 10.
  ps->lifetimeMin = ps->lifetimeMax = 10;
  ps->duration = 100;
  ps->play();
  advance(0.5);
  EXPECT_NEAR(static_cast<double>(ps->particleCount()), 10, 1);
  ps->setEmissionEnabled(false);
  const size_t before = ps->particleCount();
  advance(0.5);
  EXPECT_EQ(ps->particleCount(), before);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
}

TEST_F(ParticleSystemTest, StopLetsParticlesLiveOnWhileClearRemovesThem) {
  ps->play();
  ps->stop();
  EXPECT_FALSE(ps->isPlaying());
  step();
  EXPECT_EQ(ps->particleCount(), 10u);
  ps->clear();
  EXPECT_EQ(ps->particleCount(), 0u);
}

TEST_F(ParticleSystemTest, PlayingAgainAfterItFinishedOrWasRewoundBurstsAgainFromTimeZero) {
  ps->play();
  advance(1.2);  // past its duration: finished
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 0u);
  ps->play();
  EXPECT_EQ(ps->particleCount(), 10u);
  EXPECT_FLOAT_EQ(ps->time(), 0);
  advance(0.3);
  ps->simulate(0, true);  // rewind while playing: a fresh burst at time 0
  EXPECT_FLOAT_EQ(ps->time(), 0);
  EXPECT_EQ(ps->particleCount(), 10u);
  for (const auto& p : ps->particles()) EXPECT_FLOAT_EQ(p.age, 0);
}

TEST_F(ParticleSystemTest, ALoopingSystemBurstsAtTheStartOfEveryCycle) {
  ps->looping = true;
  ps->lifetimeMin = ps->lifetimeMax = 5;
  ps->play();
  advance(2.05);
  // Bursts at 0, 1 and 2 seconds make 3 x 10; the lifetime of 5 keeps the first ones alive.
  EXPECT_EQ(ps->particleCount(), 30u);
  EXPECT_TRUE(ps->isPlaying());
}
