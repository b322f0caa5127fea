#include "scenes/GameScenes.h"

#include "platform/Scene.h"
#include "scenes/TableLayout.h"

namespace {

void BuildTable(Scene& scene) {
  TableLayout layout;
  BuildTableObjects(scene, layout);
  WireStoneComponents(scene, layout);
  WireRackComponents(scene, layout);
}

}  // namespace

void BuildGameScene(int buildIndex, Scene& scene) {
  switch (buildIndex) {
    case 2:
      BuildTable(scene);
      break;
    default:
      break;
  }
}
