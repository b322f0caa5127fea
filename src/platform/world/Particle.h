#pragma once
#include "platform/core/Vector3.h"

// One live particle, in its system's local units around the system's position (canvas units
// for a system on the canvas).
struct Particle {
  Vector3 position;
  Vector3 velocity;
  Color color;
  float size = 0.1f;
  float age = 0.0f;
  float lifetime = 1.0f;
};
