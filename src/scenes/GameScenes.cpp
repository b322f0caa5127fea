#include "scenes/GameScenes.h"

#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"
#include "services/FirebaseSaveError.h"

namespace {

constexpr const char* kReporterName = "FirebaseSaveError";

// The reporter serves every scene, so it is made once, before anything that can fail,
// and outlives the scene that made it.
void EnsureErrorReporter(Scene& scene) {
  auto& engine = Engine::Current();
  if (engine.PersistentScene().FindByName(kReporterName)) return;
  auto reporter = scene.CreateObject(kReporterName);
  reporter->AddComponent<FirebaseSaveError>();
  engine.DontDestroyOnLoad(reporter.Get());
}

void BuildTable(Scene& scene) {
  TableLayout layout;
  BuildTableObjects(scene, layout);
  WireStoneComponents(scene, layout);
  WireRackComponents(scene, layout);
}

}  // namespace

void BuildGameScene(int buildIndex, Scene& scene) {
  EnsureErrorReporter(scene);
  switch (buildIndex) {
    case 2:
      BuildTable(scene);
      break;
    default:
      break;
  }
}
