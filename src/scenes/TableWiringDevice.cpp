#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"
#include "services/AdmobManager.h"
#include "services/SetWatchdogTime.h"
#include "services/SystemMonitorManager.h"

// The watchdog driver comes before the memory monitor, which calls it.
void WireDeviceComponents(Scene& scene, TableLayout& layout) {
  scene.CreateObject("AdmobManager")->AddComponent<AdmobManager>()->p3Pos = layout.seat3Position;
  scene.CreateObject("SetWatchdogTime")->AddComponent<SetWatchdogTime>();
  scene.CreateObject("SystemMonitorManager")->AddComponent<SystemMonitorManager>();
}
