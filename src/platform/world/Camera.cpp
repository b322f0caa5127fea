/*
 * Converts between screen pixels, viewport fractions and world space for a perspective camera.
 * Screen to world scales a pixel's position by the view's size at the given depth, then rotates
 * and translates it by the object's transform. World to viewport runs the same steps backwards,
 * and the ray and screen variants build on these two. Both directions must use the same field of
 * view, aspect and rotation order, or a round trip would not return to its start.
 */
#include "platform/world/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vector3 RotX(Vector3 v, float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
Vector3 RotY(Vector3 v, float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
Vector3 RotZ(Vector3 v, float deg) {
  float c = std::cos(deg * kDegToRad), s = std::sin(deg * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
}  // namespace

Vector3 RotateEuler(Vector3 e, Vector3 v) { return RotY(RotX(RotZ(v, e.z), e.x), e.y); }
// Undoes RotateEuler by negating the angles and reversing the order: y first, then x, then z.
Vector3 InverseRotateEuler(Vector3 e, Vector3 v) { return RotZ(RotX(RotY(v, -e.y), -e.x), -e.z); }

Ref<Camera> Camera::main() {
  if (!Engine::HasCurrent()) return nullptr;
  Scene* scene = Engine::Current().ActiveScene();
  return scene ? scene->mainCamera : nullptr;
}

Vector3 Camera::Forward() const { return LocalToWorldDirection({0.0f, 0.0f, 1.0f}); }

Vector3 Camera::LocalToWorldDirection(Vector3 local) const {
  return RotateEuler(gameObject->transform.eulerAngles, local);
}

Vector3 Camera::WorldToLocalDirection(Vector3 world) const {
  return InverseRotateEuler(gameObject->transform.eulerAngles, world);
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  // Any positive depth gives the same direction, because the difference is normalised afterwards.
  Vector3 far = ScreenToWorldPoint({screen.x, screen.y, 1.0f});
  Vector3 origin = gameObject->transform.position;
  return {origin, (far - origin).Normalized()};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  // Maps pixels to -1..1 with 0 at the centre: x = 1440 on a width of 1920 gives 0.5.
  float nx = 2.0f * screen.x / w - 1.0f, ny = 2.0f * screen.y / h - 1.0f;
  float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  float aspect = w / h;
  // At depth z the view reaches tanHalf * z above and below the centre, and aspect times that
  // sideways. With 60 degrees and a depth of 10 the half height is about 5.77.
  Vector3 local{nx * tanHalf * aspect * screen.z, ny * tanHalf * screen.z, screen.z};
  return gameObject->transform.position + LocalToWorldDirection(local);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
  Vector3 local = WorldToLocalDirection(world - gameObject->transform.position);
  float tanHalf = std::tan(fieldOfView * 0.5f * kDegToRad);
  float aspect = w / h;
  // A point in the camera's own plane would divide by zero, so it reports the centre with depth 0.
  // Points behind the camera have negative z and mirrored x and y, so callers must check the sign
  // of z.
  if (local.z == 0.0f) return {0.5f, 0.5f, 0.0f};
  float nx = local.x / (local.z * tanHalf * aspect), ny = local.y / (local.z * tanHalf);
  return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(Screen::width()), v.y * static_cast<float>(Screen::height()), v.z};
}
