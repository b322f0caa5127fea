/*
 * Creates the StartTheGame component, hands it the table's labels, plates, avatars and badges from
 * the layout, and connects three panel buttons to it. The table and the panels must exist first,
 * since both the layout entries and the buttons found by name are used without a check.
 */
#include <functional>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "play/StartTheGame.h"
#include "scenes/TableLayout.h"
#include "scenes/TablePanelsLayout.h"

namespace {

// Replaces the control's whole click handler, so a later Bind on the same name wins. The name must
// belong to an object with a Button.
void Bind(Scene& scene, const char* control, std::function<void()> handler) {
  scene.FindByName(control)->GetComponent<Button>()->onClick = std::move(handler);
}

}  // namespace

void WireGameComponents(Scene& scene, TableLayout& layout) {
  auto game = scene.CreateObject("StartTheGame")->AddComponent<StartTheGame>();
  // The layout keeps the label objects, while the game wants their Text components.
  const auto label = [&](const Ref<GameObject>& o) { return o->GetComponent<Text>(); };
  game->p1PuanTxt1 = label(layout.scoreLabels[0]);
  game->p2PuanTxt1 = label(layout.scoreLabels[1]);
  game->p3PuanTxt1 = label(layout.scoreLabels[2]);
  game->p4PuanTxt1 = label(layout.scoreLabels[3]);
  game->p1PuanBg = layout.scorePlates[0];
  game->p2PuanBg = layout.scorePlates[1];
  game->p3PuanBg = layout.scorePlates[2];
  game->p4PuanBg = layout.scorePlates[3];
  game->p1NameTxt = label(layout.nameLabels[0]);
  game->p2NameTxt = label(layout.nameLabels[1]);
  game->p3NameTxt = label(layout.nameLabels[2]);
  game->p4NameTxt = label(layout.nameLabels[3]);
  game->StonesCountTxt = label(layout.stonesCountLabel);
  game->startNewGameNumberBg = layout.startNewGameBadge;
  game->reDistributionAgainNumberBg = layout.reDistributionAgainBadge;
  game->wpStones = layout.poolSpot;
  game->p1AvatarAnim = layout.avatars[0];
  game->p2AvatarAnim = layout.avatars[1];
  game->p3AvatarAnim = layout.avatars[2];
  game->p4AvatarAnim = layout.avatars[3];
  game->bowlsTxt = label(layout.bowlLabel);

  // The handlers look up the static instance when clicked and capture nothing here.
  Bind(scene, TablePanelsNames::kBetPlayBtn, [] { StartTheGame::startTheGame->StartANewGame(); });
  Bind(scene, TablePanelsNames::kReDistributionBtn, [] { StartTheGame::startTheGame->ReDistribution(); });
  Bind(scene, TablePanelsNames::kWinPnlDoubleBtn, [] { StartTheGame::startTheGame->DoubleBtnClick(); });
}
