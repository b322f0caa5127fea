/*
 * Starts the advertising service and answers each request to watch with a loading panel, a wait
 * and a no-advertisement text. UserChoseToWatchAd opens the panel and starts CheckAds, which
 * closes it and writes the text in the stored language. RemoveBanner works apart from that path
 * and only moves a position object.
 */
#include "services/AdmobManager.h"

#include "menus/Language.h"
#include "menus/PanelControl.h"
#include "menus/PrefKeys.h"
#include "platform/sequencing/Tweens.h"
#include "platform/services/Advertising.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/ui/Text.h"
#include "play/GoldManager.h"
#include "services/CatchAll.h"

namespace {
constexpr float kNoBannerHeight = 7.0f;
constexpr float kBannerMoveSeconds = 0.3f;
constexpr float kAdWaitSeconds = 3.0f;
// A Turkish player who waited for nothing gets at least this much gold to play on.
constexpr int kTopUpGold = 50;
}  // namespace

void AdmobManager::Awake() {
  RegisterSingleton(admobManager);
  btn = 0;
  Advertising& advertising = Services::Current().GetAdvertising();
  advertising.SetEventsOnMainThread(true);
  // The completion callback is empty, so nothing here waits for the service to be ready.
  CatchAll([&advertising] { advertising.Initialize([] {}); });
}

void AdmobManager::RemoveBanner() {
  CatchAll([this] {
    // The current x and z are read first so that the move changes the height alone.
    Vector3 at = p3Pos->transform.position;
    Tweens::Move(p3Pos, {at.x, kNoBannerHeight, at.z}, kBannerMoveSeconds);
  });
}

void AdmobManager::UserChoseToWatchAd() {
  CatchAll([this] {
    PanelControl::panelControl->OpenLoadingPnl();
    StartCoroutine(CheckAds());
  });
}

Coroutine AdmobManager::CheckAds() {
  // The wait stays outside the lambda, since a co_await inside it would make the lambda itself a
  // coroutine.
  co_await WaitSeconds(kAdWaitSeconds);
  CatchAll([] {
    PanelControl::panelControl->CloseLoadingPnl();
    if (StoredLanguageIsTurkish()) {
      // Gold is raised to the minimum, not added to: 30 becomes 50, while 50 or 120 stays as it
      // is.
      if (Preferences::GetInt(PrefKeys::kGoldCount) < kTopUpGold) {
        Preferences::SetInt(PrefKeys::kGoldCount, kTopUpGold);
        // The labels only; the gold counter's shown value stays where it was.
        GoldManager::goldManager->goldTxt->text = std::to_string(kTopUpGold);
        GoldManager::goldManager->goldCountTxt->text = std::to_string(kTopUpGold);
      }
      PanelControl::panelControl->adsPnlTxt->text = kNoAdsTr;
      PanelControl::panelControl->adsPnlTxt1->text = kNoAdsTr;
    } else {
      PanelControl::panelControl->adsPnlTxt->text = kNoAdsEn;
      PanelControl::panelControl->adsPnlTxt1->text = kNoAdsEn;
    }
  });
}
