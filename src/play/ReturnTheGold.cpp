#include "play/ReturnTheGold.h"

#include <string>

#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "play/GoldManager.h"
#include "services/NotificationManager.h"

// A refund that fails is given up quietly: it must never stop the table from opening.
// The stake is credited and its record cleared in one commit, at once, before anything that can
// fail: a failed write or a quit cannot pay it twice, and a game started in the 2 s records its
// own stake, which is not the one given back.
void ReturnTheGold::Awake() {
  try {
    int amount = 0;
    Preferences::WriteTogether([&amount] {
      amount = Preferences::GetInt(PrefKeys::kReturnTheGold);
      if (amount <= 0) return;
      Preferences::SetInt(PrefKeys::kGoldCount, Preferences::GetInt(PrefKeys::kGoldCount) + amount);
      Preferences::SetInt(PrefKeys::kReturnTheGold, 0);
    });
    if (amount > 0) StartCoroutine(SetIt(amount));
  } catch (...) {
  }
}

Coroutine ReturnTheGold::SetIt(int amount) {
  co_await WaitSeconds(2.0f);
  try {
    NotificationManager::notificationManager->ErrorMessage(19, std::to_string(amount));
    GoldManager::goldManager->SetCnt(static_cast<float>(Preferences::GetInt(PrefKeys::kGoldCount)));
  } catch (...) {
  }
}
