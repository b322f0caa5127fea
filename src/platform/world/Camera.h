#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
};

// Perspective camera on its object's transform: looks along its local +z, y up.
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000.0f;

  // The scene's main camera: its first camera.
  static Ref<Camera> main();

  Ray ScreenPointToRay(Vector2 screen) const;
  // screen.z is the distance in front of the camera along its forward axis.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // x and y in 0..1 across the screen, z the distance along the forward axis.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;

  Vector3 Forward() const;
  // Local camera axes to world.
  Vector3 LocalToWorldDirection(Vector3 local) const;
  Vector3 WorldToLocalDirection(Vector3 world) const;
};

// Euler rotation in degrees, applied as z, then x, then y (left-handed, y up).
Vector3 RotateEuler(Vector3 euler, Vector3 v);
Vector3 InverseRotateEuler(Vector3 euler, Vector3 v);
