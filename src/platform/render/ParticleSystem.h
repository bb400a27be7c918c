// ParticleSystem: bursts and streams of small sprites that fly, fade and shrink.
//
// Play starts emitting (a burst at time 0, then `rate` per second while emission is on, for
// `duration` seconds or forever when looping); play after the system finished or was stopped
// starts again from time 0. Stop ends emission and lets live particles die; clear removes live
// particles; simulate(0, restart) rewinds to time 0 (a playing system bursts again). Particles
// live in world space, so moving the emitter leaves the flying ones where they are. Each is
// drawn as the sprite (or a plain square) at its size, rotation and colour.
#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
  ENGINE_COMPONENT(ParticleSystem)

 public:
  ParticleSystem() { sortingOrder = 1000; }
  ParticleSystem(const ParticleSystem&) = default;
  ~ParticleSystem() override;

  struct Particle {
    Vec3 position;  // world
    Vec3 velocity;  // world units per second
    float age = 0, lifetime = 1;
    float size = 0.1f;
    float rotation = 0;
    Color color = Color::white();
  };

  // ---- settings ---------------------------------------------------------------------------------
  SpriteRef sprite;  // sortingOrder (inherited) is 1000 unless set
  float duration = 1;
  bool looping = false;
  bool playOnAwake = false;
  float rate = 0;       // particles per second while emitting
  int burstCount = 20;  // particles at time 0 of each play
  float speedMin = 0.5f, speedMax = 2.0f;
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
  float sizeStart = 0.15f, sizeEnd = 0.0f;
  Color colorStart = Color::white();
  Color colorEnd = Color::white().withAlpha(0);
  float gravity = 0;   // world units per second squared, downwards
  float spread = 360;  // degrees of the emission fan, centred on up
  float emitterRadius = 0;
  bool realtime = false;  // keeps going while the game is paused

  // ---- control ------------------------------------------------------------------------------------
  void play();
  void stop();
  void clear();
  // Sets the system's time (0 with restart: as if it had just started).
  void simulate(float t, bool restart = true);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && emissionEnabled_; }
  bool emissionEnabled() const { return emissionEnabled_; }
  void setEmissionEnabled(bool on) { emissionEnabled_ = on; }
  float time() const { return time_; }
  const std::vector<Particle>& particles() const { return particles_; }
  size_t particleCount() const { return particles_.size(); }

  Bounds bounds() const override;
  void draw(DrawList& list) const override;
  uint64_t appearance() const override;

  // Whether any system that runs (on an active object, enabled) has particles or emits: such a
  // system changes with time, so the frame loop keeps stepping.
  static bool anyAnimating();

 protected:
  void Awake() override;
  void Update() override;
  void onAttached() override;
  void onDetaching() override;

 private:
  void emit(int count);
  bool playing_ = false;
  bool emissionEnabled_ = true;
  float time_ = 0;
  float emitDebt_ = 0;
  std::vector<Particle> particles_;
  uint64_t revision_ = 0;  // grows whenever the particles change
};

}  // namespace engine
