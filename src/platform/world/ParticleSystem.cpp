/*
 * Runs a particle effect on the frame's delta time. Play resets the cycle and throws the burst;
 * each later step moves and ages the live particles, drops the expired ones and only then emits
 * new ones, so a new particle is first moved in the next step. Emission carries fractions of a
 * particle from step to step in an owed amount. Once emission has ended, the last particle's
 * removal also ends playing.
 */
#include "platform/world/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Time.h"

namespace {
// Float sums of a rate over many frames fall a hair short of the whole number they reach.
constexpr float kWholeSlack = 1e-4f;
}  // namespace

void ParticleSystem::Play() {
  if (playing) return;
  // Seeds only on the first Play, so a replay continues the random sequence instead of repeating
  // it.
  if (!seeded) {
    random.seed(emitter.seed);
    seeded = true;
  }
  playing = true;
  emitting = true;
  cycleTime = 0.0f;
  owed = 0.0f;
  Emit(emitter.burst);
}

void ParticleSystem::Stop() {
  playing = false;
  emitting = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float delta) {
  if (delta <= 0.0f) return;
  for (Particle& p : particles) {
    p.velocity.y -= emitter.gravity * delta;
    p.position = p.position + p.velocity * delta;
    p.age += delta;
  }
  std::erase_if(particles, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting) {
    float emittingFor = delta;
    cycleTime += delta;
    if (emitter.looping) {
      // A long step can span several cycles, each with its burst: from 0 with a duration of 5, a
      // step of 11 throws two and leaves 1. The check for a positive duration keeps the loop from
      // running forever.
      while (emitter.duration > 0.0f && cycleTime >= emitter.duration) {
        cycleTime -= emitter.duration;
        Emit(emitter.burst);
      }
    } else if (cycleTime >= emitter.duration) {
      // Only the part of the step inside the cycle emits. If a step of 0.5 reaches 5.2 with a
      // duration of 5, that part is 0.3.
      emittingFor = std::max(0.0f, delta - (cycleTime - emitter.duration));
      emitting = false;
    }
    owed += emitter.rateOverTime * emittingFor;
    int due = static_cast<int>(std::floor(owed + kWholeSlack));
    // Keeps the fraction for later: 2.5 owed throws 2 and leaves 0.5. The slack can round up
    // slightly early, and the max stops that from leaving a negative debt.
    owed = std::max(0.0f, owed - static_cast<float>(due));
    Emit(due);
  }
  if (playing && !emitting && particles.empty()) playing = false;
}

float ParticleSystem::Uniform(float min, float max) { return std::uniform_real_distribution<float>(min, max)(random); }

Vector3 ParticleSystem::RandomDirection(Vector3 around, float maxAngleDegrees) {
  Vector3 axis = around.Length() > 0.0f ? around.Normalized() : Vector3{0.0f, 1.0f, 0.0f};
  float cosMax = std::cos(std::clamp(maxAngleDegrees, 0.0f, 180.0f) * std::numbers::pi_v<float> / 180.0f);
  // Drawing the cosine evenly, not the angle, spreads directions evenly over the spherical cap;
  // drawing the angle would crowd them around the axis.
  float cosTheta = Uniform(cosMax, 1.0f);
  float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
  float phi = Uniform(0.0f, 2.0f * std::numbers::pi_v<float>);
  // The helper must not be nearly parallel to the axis, or the cross product would be too short to
  // normalise well.
  Vector3 helper = std::abs(axis.x) < 0.9f ? Vector3{1.0f, 0.0f, 0.0f} : Vector3{0.0f, 1.0f, 0.0f};
  Vector3 u = Vector3::Cross(axis, helper).Normalized();
  Vector3 v = Vector3::Cross(axis, u);
  return axis * cosTheta + u * (sinTheta * std::cos(phi)) + v * (sinTheta * std::sin(phi));
}

void ParticleSystem::Emit(int count) {
  // At the particle limit this is zero or negative, and the loop does not run.
  count = std::min(count, emitter.maxParticles - static_cast<int>(particles.size()));
  for (int i = 0; i < count; ++i) {
    Particle p;
    Vector3 direction;
    switch (emitter.shape) {
      case ParticleEmitter::Shape::Point:
        direction = RandomDirection(emitter.direction, 180.0f);
        break;
      case ParticleEmitter::Shape::Box: {
        Vector3 half = emitter.boxSize * 0.5f;
        p.position = {Uniform(-half.x, half.x + 1e-6f), Uniform(-half.y, half.y + 1e-6f),
                      Uniform(-half.z, half.z + 1e-6f)};
        direction = emitter.direction.Length() > 0.0f ? emitter.direction.Normalized() : Vector3{};
        break;
      }
      case ParticleEmitter::Shape::Cone:
        direction = RandomDirection(emitter.direction, emitter.coneAngle);
        break;
    }
    float speed = emitter.startSpeed + Uniform(-emitter.speedSpread, emitter.speedSpread + 1e-6f);
    p.velocity = direction * speed;
    if (!emitter.startColors.empty()) {
      auto pick = std::uniform_int_distribution<std::size_t>(0, emitter.startColors.size() - 1)(random);
      p.color = emitter.startColors[pick];
    }
    p.size = emitter.startSize;
    p.lifetime = emitter.startLifetime;
    particles.push_back(p);
  }
}
