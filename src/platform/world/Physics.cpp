/*
 * Finds the nearest collider box along a ray by testing the objects of the active scene and then
 * those of the persistent scene. Both searches share one best hit, so the second replaces it only
 * with something strictly nearer.
 */
#include "platform/world/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {

// Intersects the ray's distance intervals between the box's two planes on each axis; an empty
// overlap is a miss. For a box centred at z = 10 with half size 1, a unit ray from the origin
// along +z enters at 9 and leaves at 11, so t is 9.
bool HitBox(const Ray& ray, Vector3 center, Vector3 half, float& t) {
  // Starting at 0 rejects boxes behind the origin and gives distance 0 when the ray starts inside
  // one.
  float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
  const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
  const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
  const float c[3] = {center.x, center.y, center.z};
  const float h[3] = {half.x, half.y, half.z};
  for (int i = 0; i < 3; ++i) {
    float lo = c[i] - h[i], hi = c[i] + h[i];
    // A ray parallel to these planes never crosses them, so it must already lie between them; this
    // also avoids dividing by zero.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < lo || o[i] > hi) return false;
      continue;
    }
    float t1 = (lo - o[i]) / d[i], t2 = (hi - o[i]) / d[i];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return false;
  }
  t = tMin;
  return true;
}

void Search(const Scene& scene, const Ray& ray, float maxDistance, RaycastHit& best, bool& found) {
  for (auto& owned : scene.Objects()) {
    GameObject& o = *owned;
    if (!o.collider || !o.activeInHierarchy()) continue;
    Vector3 s = o.HierarchyScale();
    if (s.x == 0.0f || s.y == 0.0f || s.z == 0.0f) continue;
    Vector3 scaledCenter{o.collider->center.x * s.x, o.collider->center.y * s.y, o.collider->center.z * s.z};
    // A negative scale mirrors the box; the absolute value keeps lo below hi in HitBox.
    Vector3 half{std::fabs(o.collider->size.x * s.x) * 0.5f, std::fabs(o.collider->size.y * s.y) * 0.5f,
                 std::fabs(o.collider->size.z * s.z) * 0.5f};
    float t = 0.0f;
    if (!HitBox(ray, o.transform.position + scaledCenter, half, t) || t > maxDistance) continue;
    // Strictly nearer wins, so among equals the one met first in creation order stays.
    if (!found || t < best.distance) {
      best.gameObject = &o;
      best.distance = t;
      best.point = ray.origin + ray.direction * t;
      found = true;
    }
  }
}

}  // namespace

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  auto& engine = Engine::Current();
  bool found = false;
  RaycastHit best;
  if (engine.ActiveScene()) Search(*engine.ActiveScene(), ray, maxDistance, best, found);
  Search(engine.PersistentScene(), ray, maxDistance, best, found);
  // On a miss the caller's hit stays unchanged.
  if (found) hit = best;
  return found;
}
