#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"
#include "services/AdmobManager.h"

void WireDeviceComponents(Scene& scene, TableLayout& layout) {
  scene.CreateObject("AdmobManager")->AddComponent<AdmobManager>()->p3Pos = layout.seat3Position;
}
