#pragma once
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/services/cloud/DatabaseReference.h"
#include "platform/ui/Text.h"
#include "services/CheckInternet.h"

// The start-up checks: anonymous sign-in, the version gate and the remote switches, then the
// splash. The device facts below are recorded by the checks and read by every error report for
// the rest of the run; after an offline start they stay unset, unless an earlier run of the
// checks in this process recorded them.
class FirebaseDeviceControl : public Component {
 public:
  static inline Ref<FirebaseDeviceControl> firebaseDeviceControl;

 private:
  std::optional<DatabaseReference> checkAds;
  std::optional<DatabaseReference> checkVersionDR;

 public:
  Ref<GameObject> loadingPnl, sorryPnl, forceUpdatePnl;
  Ref<GameObject> tryAgainBtn;
  Ref<GameObject> spinner1;
  Ref<GameObject> internetImg;
  Ref<Text> forceUpdateTxt, goToGooglePlayBtnTxt, loadingPnlTxt;
  Ref<GameObject> tryAgainBtn1;
  static std::optional<std::string> deviceName1;
  static std::optional<std::string> deviceModel1;
  std::vector<std::string> versionParts;
  std::string versionParts1;
  std::string version1;
  static int appv;
  // The facts above were recorded by a run of the checks in this process (not only by the
  // desktop start, which takes them before the first scene).
  static inline bool checksRecordedFacts = false;
  // Set by the sign-in completion, which arrives on the cloud client's thread and may come
  // after this scene is gone, so it lives outside the component.
  static std::atomic<bool> authOk;
  bool versionOk = false;
  int version2 = 0;
  CoroutineHandle VersionCheckCo, BadDeviceCheckCo, CountCo;
  CheckInternet checkInternet;

  void Awake() override;

  void StartIt();

  // handlers
  void UpdateTheGameBtnClick();
  void CloseApp();
  void TryAgainBtnClick();
  void TryAgainBtnClick1();

  // The texts the 8-second timer shows when the version check has not passed.
  static constexpr const char* kNoConnectionTr = "Bağlantı kurulamadı. Lütfen tekrar deneyin.";
  static constexpr const char* kNoConnectionEn = "Could not connect. Please try again.";

 private:
  Coroutine VersionCheck();
  Coroutine BadDeviceCheck();
  Coroutine CheckAdsSwitches();
  Coroutine Count();
  Coroutine ReloadStartUp();
  void SignIn();
  void ReadVersion();
  void WriteForceUpdateTexts();
  static void StoreSwitches(const DataSnapshot& snapshot);
};
