#include "play/ReturnTheGold.h"

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "play/GoldManager.h"
#include "services/NotificationManager.h"

// A refund that fails is given up quietly: it must never stop the table from opening.
void ReturnTheGold::Awake() {
  try {
    if (Preferences::GetInt(PrefKeys::kReturnTheGold) > 0) StartCoroutine(SetIt());
  } catch (...) {
  }
}

Coroutine ReturnTheGold::SetIt() {
  co_await WaitSeconds(2.0f);
  try {
    int gold = Preferences::GetInt(PrefKeys::kGoldCount) + Preferences::GetInt(PrefKeys::kReturnTheGold);
    Preferences::SetInt(PrefKeys::kGoldCount, gold);
    NotificationManager::notificationManager->ErrorMessage(19, "");
    GoldManager::goldManager->SetCnt(static_cast<float>(gold));
    Preferences::SetInt(PrefKeys::kReturnTheGold, 0);
  } catch (...) {
  }
}
