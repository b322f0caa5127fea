#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Vector3.h"

// What a particle system throws and how: the data a scene gives each effect.
struct ParticleEmitter {
  // Point: every direction from one spot (a burst); Box: anywhere in `boxSize`, along
  // `direction` (a falling sheet); Cone: from one spot, within `coneAngle` of `direction`.
  enum class Shape { Point, Box, Cone };
  Shape shape = Shape::Point;
  Vector3 boxSize{1.0f, 1.0f, 0.0f};
  Vector3 direction{0.0f, 1.0f, 0.0f};
  float coneAngle = 25.0f;  // degrees from `direction`

  std::vector<Color> startColors{Color::White()};  // each particle takes one at random
  float startSize = 0.1f;
  float startLifetime = 1.0f;  // seconds
  float startSpeed = 1.0f;     // units per second
  float speedSpread = 0.0f;    // each particle's speed varies by up to this either way
  float gravity = 0.0f;        // units per second squared, pulling towards -y

  float rateOverTime = 10.0f;  // particles per second while emitting
  int burst = 0;               // particles thrown at once at the start of each cycle
  float duration = 5.0f;       // seconds of one cycle
  bool looping = true;
  int maxParticles = 1000;
  std::uint32_t seed = 1u;  // its own random source, so effects never shift the game's draws
};
