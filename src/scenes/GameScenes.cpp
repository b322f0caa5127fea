/*
 * Fills a scene according to its build index: startup, splash or the table, and for another index
 * nothing beyond the error reporter. The table is built in steps that pass one TableLayout along,
 * first objects and panels, then the wiring of components.
 */
#include "scenes/GameScenes.h"

#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "scenes/StartupScenes.h"
#include "scenes/TableLayout.h"
#include "services/FirebaseSaveError.h"

namespace {

constexpr const char* kReporterName = "FirebaseSaveError";

// The reporter serves every scene, so it is made once, before anything that can fail,
// and outlives the scene that made it.
void EnsureErrorReporter(Scene& scene) {
  // The lookup goes by name, so creation must use the same constant; otherwise each scene would
  // add another reporter.
  if (SceneManager::FindPersistent(kReporterName)) return;
  auto reporter = scene.CreateObject(kReporterName);
  reporter->AddComponent<FirebaseSaveError>();
  SceneManager::DontDestroyOnLoad(reporter);
}

void BuildTable(Scene& scene) {
  // Lives only for this call and is shared by the steps below, so objects and panels are built
  // before the wiring.
  TableLayout layout;
  BuildTableObjects(scene, layout);
  BuildTablePanels(scene, layout);
  WireStoneComponents(scene, layout);
  WireRackComponents(scene, layout);
  WireSeatComponents(scene, layout);
  WireHumanComponents(scene, layout);
  WireMenuComponents(scene, layout);
  WireDeviceComponents(scene, layout);
  WireGameComponents(scene, layout);
}

}  // namespace

void BuildGameScene(int buildIndex, Scene& scene) {
  EnsureErrorReporter(scene);
  switch (buildIndex) {
    case 0:
      BuildStartupScene(scene);
      break;
    case 1:
      BuildSplashScene(scene);
      break;
    case 2:
      BuildTable(scene);
      break;
    default:
      break;
  }
}
