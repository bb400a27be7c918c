// Particle emission, motion and drawing, stepped with the frame.
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/DrawList.h"
#include "platform/render/Signature.h"

namespace engine {

namespace {
// The attached systems, kept apart from the renderer registry so that anyAnimating() visits only
// particle systems. Entries are plain pointers, so a system has to take itself out before it dies.
std::vector<ParticleSystem*>& systems() {
  static std::vector<ParticleSystem*> all;
  return all;
}
}  // namespace

void ParticleSystem::onAttached() {
  Renderer::onAttached();
  if (std::find(systems().begin(), systems().end(), this) == systems().end()) systems().push_back(this);
}

void ParticleSystem::onDetaching() {
  Renderer::onDetaching();
  auto& all = systems();
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

ParticleSystem::~ParticleSystem() {
  // The base destructor cannot reach this class's onDetaching.
  auto& all = systems();
  // After a normal detach the system is already gone from the list, and this removes nothing.
  all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

// A stopped system still counts until its last particle has died.
bool ParticleSystem::anyAnimating() {
  for (const ParticleSystem* p : systems())
    if (p->isActiveAndEnabled() && (!p->particles_.empty() || p->isEmitting())) return true;
  return false;
}

void ParticleSystem::Awake() {
  if (playOnAwake) play();
}

void ParticleSystem::play() {
  // A second call while playing must not fire another burst or rewind the clock.
  if (playing_) return;
  // A finished or stopped system plays again from the start, as a replayed effect should.
  time_ = 0;
  emitDebt_ = 0;
  playing_ = true;
  // With emission off the clock still runs, but this burst is skipped and not made up when
  // emission is turned on later.
  if (emissionEnabled_) emit(burstCount);
}

void ParticleSystem::stop() {
  playing_ = false;
}

void ParticleSystem::clear() {
  // The revision feeds appearance(), so it rises only if there was something to remove.
  if (!particles_.empty()) ++revision_;
  particles_.clear();
}

// Moves the clock only: no particle is stepped to time t. Negative times become 0.
void ParticleSystem::simulate(float t, bool restart) {
  if (restart) {
    if (!particles_.empty()) ++revision_;
    particles_.clear();
    emitDebt_ = 0;
  }
  time_ = std::max(0.0f, t);
  if (restart && time_ == 0 && playing_ && emissionEnabled_) emit(burstCount);
}

void ParticleSystem::emit(int count) {
  if (count <= 0) return;
  ++revision_;
  Vec3 origin = transform().position();
  for (int i = 0; i < count; ++i) {
    Particle p;
    // The fan is centred on 90 degrees, straight up: a spread of 60 gives angles from 60 to 120.
    float angle = (90 + Random::range(-spread / 2, spread / 2)) * kDegToRad;
    Vec3 dir{std::cos(angle), std::sin(angle), 0};
    // The offset and the velocity share one direction, so particles start on a ray from the
    // emitter and fly outwards along it.
    p.position = origin + dir * Random::range(0.0f, emitterRadius);
    p.velocity = dir * Random::range(speedMin, speedMax);
    // The floor keeps the lifetime above zero, because Update() divides by it.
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
      // Fractions of a particle carry over between frames. At a rate of 10 and steps of 0.016 s
      // each frame adds 0.16; the seventh reaches 1.12, emits one and keeps 0.12.
      emitDebt_ += rate * dt;
      int n = static_cast<int>(emitDebt_);
      emitDebt_ -= static_cast<float>(n);
      emit(n);
    }
    if (time_ >= duration) {
      if (looping) {
        // Keeps the overshoot, so loops do not drift: 1.05 with a duration of 1 becomes 0.05. A
        // duration of 0 would make fmod return NaN, hence the 1.
        time_ = std::fmod(time_, duration > 0 ? duration : 1);
        if (emissionEnabled_) emit(burstCount);
      } else {
        playing_ = false;
      }
    }
  }
  // Counted before the dead are erased, so the frame in which the last particle disappears also
  // changes the signature.
  if (!particles_.empty()) ++revision_;
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
    // The age may already exceed the lifetime here, since the dead are removed only after this
    // loop.
    float k = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    p.size = sizeStart + (sizeEnd - sizeStart) * k;
    p.color = Color::lerp(colorStart, colorEnd, k);
  }
  particles_.erase(
      std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
      particles_.end());
}

Bounds ParticleSystem::bounds() const {
  if (particles_.empty()) return {transform().position(), {}};
  // Starts from a particle rather than the emitter, which may be far from the ones in flight.
  Bounds b{particles_.front().position, {}};
  for (const Particle& p : particles_) {
    b.encapsulate(p.position - Vec3{p.size, p.size, 0} * 0.5f);
    b.encapsulate(p.position + Vec3{p.size, p.size, 0} * 0.5f);
  }
  return b;
}

uint64_t ParticleSystem::appearance() const {
  Signature s;
  // The revision stands for all the particles, so they need not be hashed one by one.
  s.add(static_cast<const void*>(sprite.get())).add(revision_);
  if (sprite) {
    const Texture* t = sprite->texture.get();
    s.add(t ? t->id() : uint64_t{0}).add(t ? t->revision() : uint64_t{0}).add(sprite->rect);
  }
  return s.value();
}

void ParticleSystem::draw(DrawList& list) const {
  const Texture* tex = sprite ? sprite->texture.get() : nullptr;
  Vec2 uvLo{0, 0}, uvHi{1, 1};
  float aspect = 1;  // the sprite's width over its height
  if (sprite && tex && tex->width() > 0 && tex->height() > 0) {
    const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
    uvLo = {sprite->rect.x / w, sprite->rect.y / h};
    uvHi = {sprite->rect.xMax() / w, sprite->rect.yMax() / h};
    // A particle's size is its height; a 32 by 16 sprite has an aspect of 2 and is drawn twice as
    // wide as it is tall.
    if (sprite->rect.height > 0) aspect = sprite->rect.width / sprite->rect.height;
  }
  for (const Particle& p : particles_) {
    if (p.size <= 0) continue;
    // A particle faces the screen: corners around its centre in the x-y plane, turned by its rotation.
    const float half = p.size * 0.5f, c = std::cos(p.rotation * kDegToRad), s = std::sin(p.rotation * kDegToRad);
    // Half the width and half the height as perpendicular vectors. Adding and subtracting them
    // gives the corners in the order quad() expects, from the bottom left.
    const Vec3 ax{c * half * aspect, s * half * aspect, 0}, ay{-s * half, c * half, 0};
    const Vec3 corners[4] = {p.position - ax - ay, p.position + ax - ay, p.position + ax + ay, p.position - ax + ay};
    const Vec2 uv[4] = {{uvLo.x, uvLo.y}, {uvHi.x, uvLo.y}, {uvHi.x, uvHi.y}, {uvLo.x, uvHi.y}};
    list.quad(tex, corners, uv, p.color);
  }
}

}  // namespace engine
