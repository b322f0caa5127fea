#pragma once
#include <limits>

#include "platform/core/Ref.h"
#include "platform/world/Camera.h"

class GameObject;

struct RaycastHit {
  Ref<GameObject> gameObject;
  Vector3 point;
  float distance = 0.0f;
};

class Physics {
 public:
  // The nearest active object with a collider and no zero scale along the ray;
  // of two at the same distance the one created first.
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity());
};
