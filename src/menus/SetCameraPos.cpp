#include "menus/SetCameraPos.h"

#include "platform/world/Camera.h"
#include "platform/world/Renderer.h"
#include "services/CatchAll.h"

namespace {
constexpr float kStep = 0.1f;
constexpr float kFarthestZ = -15.0f;
}  // namespace

void SetCameraPos::Awake() {
  CatchAll([&] {
    leftRenderer = left->GetComponent<Renderer>();
    SetIt();
  });
}

void SetCameraPos::SetIt() {
  // The search is bounded by the depth, so a marker that can never be seen costs a few steps.
  while (true) {
    Vector3 v = cam->WorldToViewportPoint(leftRenderer->gameObject->transform.position);
    if (v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f) return;
    cam->gameObject->transform.position.z -= kStep;
    if (cam->gameObject->transform.position.z < kFarthestZ) return;
  }
}
