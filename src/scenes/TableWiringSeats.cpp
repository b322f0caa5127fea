#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/FinishTheGame.h"
#include "scenes/TableLayout.h"

void WireSeatComponents(Scene& scene, TableLayout& layout) {
  auto finish = scene.CreateObject("FinishTheGame")->AddComponent<FinishTheGame>();
  finish->wpLstTop2D = layout.finishTopSlots;
  finish->wpLstBottom2D = layout.finishBottomSlots;
  finish->goIndicator = layout.finishIndicator;
}
