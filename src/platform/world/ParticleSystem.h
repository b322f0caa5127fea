#pragma once
#include <random>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Particle.h"
#include "platform/world/ParticleEmitter.h"

// Simulates its emitter on scaled time in its per-frame callback, so time scale 0 freezes it.
class ParticleSystem : public Component {
 public:
  ParticleEmitter emitter;

  // Starts a cycle from its beginning; a burst is thrown at once.
  void Play();
  // Stops emitting; live particles run out their lives.
  void Stop();
  // Removes every live particle at once; emission goes on if playing.
  void Clear() { particles.clear(); }
  // From Play until Stop; a cycle that does not loop plays until its last particle is gone.
  bool isPlaying() const { return playing; }
  bool isEmitting() const { return emitting; }

  const std::vector<Particle>& Particles() const { return particles; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  void Update() override;

 private:
  void Simulate(float delta);
  void Emit(int count);
  Vector3 RandomDirection(Vector3 around, float maxAngleDegrees);
  float Uniform(float min, float max);

  std::vector<Particle> particles;
  bool playing = false;
  bool emitting = false;
  float cycleTime = 0.0f;
  float owed = 0.0f;  // particles due but not yet whole
  std::minstd_rand random;
  bool seeded = false;
};
