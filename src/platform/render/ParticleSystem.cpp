// Particle emission and motion, stepped with the frame.
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace engine {

void ParticleSystem::Awake() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  if (!playing_) {
    playing_ = true;
    if (time_ <= 0 && emissionEnabled_) emit(burstCount);
  }
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::simulate(float t, bool restart) {
  if (restart) {
    particles_.clear();
    time_ = 0;
    emitDebt_ = 0;
  }
  time_ = t;
}

void ParticleSystem::emit(int count) {
  Vec3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    float angle = (90 + Random::range(-spread / 2, spread / 2)) * kDegToRad;
    Vec3 dir{std::cos(angle), std::sin(angle), 0};
    p.position = origin + dir * Random::range(0.0f, emitterRadius);
    p.velocity = dir * Random::range(speedMin, speedMax);
    p.lifetime = std::max(0.01f, Random::range(lifetimeMin, lifetimeMax));
    p.size = sizeStart;
    p.color = colorStart;
    p.rotation = Random::range(0.0f, 360.0f);
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() {
  float dt = realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
  if (dt <= 0) return;
  if (playing_) {
    time_ += dt;
    if (emissionEnabled_ && rate > 0) {
      emitDebt_ += rate * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      emit(n);
    }
    if (time_ >= duration) {
      if (looping) {
        time_ = std::fmod(time_, duration > 0 ? duration : 1);
        if (emissionEnabled_) emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = sizeStart + (sizeEnd - sizeStart) * k;
    p.color = Color::lerp(colorStart, colorEnd, k);
  }
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                   particles_.end());
}

}  // namespace engine
