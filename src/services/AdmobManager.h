#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

// The table's link to the advertising service, which is started but never shows anything:
// an offer to watch ends in a short wait and a no-advertisement text.
class AdmobManager : public Component {
 public:
  static inline Ref<AdmobManager> admobManager;

  // The purpose of the pending offer: 5 doubles a game's award, 6 a pot win. Never paid.
  int btn = 0;
  Ref<GameObject> p3Pos;

  void Awake() override;

  // Seat 3's position object back to its no-banner height.
  void RemoveBanner();
  // The watch control of an offer panel.
  void UserChoseToWatchAd();

  static constexpr const char* kNoAdsTr = "Şuanda Reklam bulunamadı!";
  static constexpr const char* kNoAdsEn = "No Ads found at this time!";

 private:
  Coroutine CheckAds();
};
