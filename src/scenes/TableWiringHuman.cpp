#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"

void WireHumanComponents(Scene& scene, TableLayout& layout) {
  (void)scene;
  (void)layout;
}
