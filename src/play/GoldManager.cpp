/*
 * Keeps the gold figure on show and lets it run towards the stored amount. SetGold saves the new
 * total first, because GoldCountCounter reads it back as the target of its one-second tween.
 */
#include "play/GoldManager.h"

#include <cmath>
#include <string>

#include "menus/PrefKeys.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/Preferences.h"
#include "platform/ui/Text.h"
#include "play/WholePart.h"
#include "services/CatchAll.h"

void GoldManager::Awake() {
  RegisterSingleton(goldManager);
  cntFloat = 0.0f;
}

// Also serves as the tween's setter, so cntFloat follows each step and a later count starts from
// the figure last shown.
void GoldManager::SetCnt(float x) {
  CatchAll([this, x] {
    cntFloat = x;
    std::string whole = WholePart(x);
    goldTxt->text = whole;
    goldCountTxt->text = whole;
  });
}

void GoldManager::GoldCountCounter() {
  CatchAll([this] {
    auto gold = static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount));
    Tweens::Value([this] { return GetCnt(); }, [this](float v) { SetCnt(v); }, gold, 1.0f).SetEase(Ease::OutQuad);
  });
}

void GoldManager::SetGold(int g) {
  Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + g);
  GoldCountCounter();
}

float GoldManager::GetCnt() { return cntFloat; }
