#include "platform/core/Scene.h"
#include "scenes/TableLayout.h"

void BuildTablePanels(Scene& scene, TableLayout& layout) {
  (void)scene;
  (void)layout;
}
