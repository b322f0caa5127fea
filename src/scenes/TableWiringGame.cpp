#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "play/StartTheGame.h"
#include "scenes/TableLayout.h"

void WireGameComponents(Scene& scene, TableLayout& layout) {
  (void)layout;
  scene.CreateObject("StartTheGame")->AddComponent<StartTheGame>();
}
