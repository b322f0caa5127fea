#include <functional>
#include <string>
#include <utility>

#include "menus/ButtonControl.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/world/PictureKeys.h"
#include "play/StartTheGame.h"
#include "scenes/TableLayout.h"
#include "scenes/TablePanelsLayout.h"

namespace {

// A face that looks about and blinks now and then: seven open frames, then one shut.
constexpr int kOpenFrames = 7;
constexpr float kAvatarFramesPerSecond = 3.5f;
constexpr float kAvatarBobHeight = 0.06f;
constexpr float kAvatarBobPeriod = 2.4f;

void WireButtonControl(Scene& scene) {
  auto buttons = scene.CreateObject("ButtonControl");
  auto bc = buttons->AddComponent<ButtonControl>();
  bc->buttonAS = buttons->AddComponent<AudioSource>();
  bc->buttonAS->clip = scene.CreateClip("click");
  // The game reads an avatar's number from its picture's name.
  for (int i = 0; i < PictureKeys::avatarCount; ++i) {
    auto open = scene.CreateSprite(std::to_string(i), PictureKeys::Avatar(i));
    auto shut = scene.CreateSprite(std::to_string(i) + "_blink", PictureKeys::AvatarBlink(i));
    bc->spLst.Add(open);
    auto controller = scene.CreateAnimatorController("avatar" + std::to_string(i));
    for (int f = 0; f < kOpenFrames; ++f) controller->frames.push_back(open);
    controller->frames.push_back(shut);
    controller->framesPerSecond = kAvatarFramesPerSecond;
    controller->bobHeight = kAvatarBobHeight;
    controller->bobPeriod = kAvatarBobPeriod;
    bc->animLst.Add(controller);
  }
}

void Bind(Scene& scene, const char* control, std::function<void()> handler) {
  scene.FindByName(control)->GetComponent<Button>()->onClick = std::move(handler);
}

}  // namespace

void WireGameComponents(Scene& scene, TableLayout& layout) {
  WireButtonControl(scene);

  auto game = scene.CreateObject("StartTheGame")->AddComponent<StartTheGame>();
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

  Bind(scene, TablePanelsNames::kBetPlayBtn, [] { StartTheGame::startTheGame->StartANewGame(); });
  Bind(scene, TablePanelsNames::kReDistributionBtn, [] { StartTheGame::startTheGame->ReDistribution(); });
  Bind(scene, TablePanelsNames::kWinPnlDoubleBtn, [] { StartTheGame::startTheGame->DoubleBtnClick(); });
}
