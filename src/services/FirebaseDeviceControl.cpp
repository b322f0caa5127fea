/*
 * Takes the player from the start-up scene to the splash with coroutines that wait on two flags.
 * StartIt resets the panels, records the device facts and calls SignIn, which raises authOk. That
 * releases the version read and the switch read; a passing version raises versionOk, which
 * releases BadDeviceCheck to load the splash. Count runs beside them as the time limit and decides
 * by versionOk when it expires.
 */
#include "services/FirebaseDeviceControl.h"

#include <cstdint>

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/core/Application.h"
#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"
#include "platform/core/NumberText.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "platform/services/Settings.h"
#include "platform/services/cloud/CloudDatabase.h"
#include "services/AppVersion.h"
#include "services/CatchAll.h"

std::optional<std::string> FirebaseDeviceControl::deviceName1;
std::optional<std::string> FirebaseDeviceControl::deviceModel1;
int FirebaseDeviceControl::appv = 0;
std::atomic<bool> FirebaseDeviceControl::authOk = false;

namespace {
constexpr int kSplashScene = 1;
constexpr int kStartUpScene = 0;
constexpr float kChecksSeconds = 8.0f;
constexpr float kReloadSeconds = 3.0f;
// The order matters to StoreSwitches, which stores these one by one and stops at the first
// unreadable value.
constexpr const char* kSwitches[] = {PrefKeys::kBannerAd, PrefKeys::kInterstitialAd, PrefKeys::kRewardedAd};

// The sign-in and the 8-second step end the app without a record: there is nothing to report
// before the checks have passed.
void QuitWithoutRecord() {
  if (Application::isEditor()) {
    Debug::LogError(CurrentExceptionText());
    return;
  }
  Application::NoteFailure(CurrentExceptionText());
  Application::Quit();
}
}  // namespace

void FirebaseDeviceControl::Awake() {
  RegisterSingleton(firebaseDeviceControl);
  CatchAll([this] {
    // All three switches go back to 1 before the remote values are asked for, so a failed read or
    // an absent switch leaves it on.
    Preferences::SetInt(PrefKeys::kBannerAd, 1);
    Preferences::SetInt(PrefKeys::kInterstitialAd, 1);
    Preferences::SetInt(PrefKeys::kRewardedAd, 1);
    checkInternet = CheckInternet();
    // The day limit is a convenience; it must never stop the start.
    try {
      LocalDateTime limit = Services::Current().GetDeviceFacts().Now().AddDays(1);
      // Stored as text in whole seconds, the form CheckOpenTime parses back.
      Preferences::SetString(PrefKeys::kSetOpenTime, std::to_string(limit.SecondsSinceEpoch()));
      Preferences::Save();
    } catch (...) {
    }
  });
}

void FirebaseDeviceControl::StartIt() {
  CatchAll([this] {
    // A try-again must not leave the previous run's waits and timer going beside the new ones.
    StopAllCoroutines();
    if (!checkInternet.CheckIt()) {
      // An offline start keeps no device facts, so its failures make no record; a rerun keeps
      // those an earlier run of the checks recorded, which later scenes still report with.
      if (!checksRecordedFacts) {
        deviceName1.reset();
        deviceModel1.reset();
        appv = 0;
      }
      SceneManager::LoadScene(kSplashScene);
      return;
    }
    CloudDatabase& cloud = Services::Current().GetCloud();
    // Set before the coroutines start, because VersionCheck and CheckAdsSwitches dereference them
    // after their waits.
    checkVersionDR = cloud.Reference("checkVersion");
    checkAds = cloud.Reference("checkAds");

    loadingPnlTxt->text = "";
    tryAgainBtn->SetActive(false);
    spinner1->SetActive(true);
    // Both flags must be down before the coroutines start: a versionOk left from an earlier run
    // would let BadDeviceCheck load the splash without a fresh version read.
    authOk = false;
    versionOk = false;
    appv = 0;
    version2 = 0;
    loadingPnl->SetActive(true);
    sorryPnl->SetActive(false);
    forceUpdatePnl->SetActive(false);

    const DeviceFacts& facts = Services::Current().GetDeviceFacts();
    deviceName1 = facts.DeviceName();
    deviceModel1 = facts.DeviceModel();
    version1 = Application::version();
    // An empty or unreadable version leaves appv at 0, which passes the gate only if the required
    // number is 0 or less.
    if (!version1.empty()) {
      versionParts = AppVersion::Split(version1);
      versionParts1 = AppVersion::Join(versionParts);
      if (!versionParts1.empty()) appv = AppVersion::Number(versionParts1);
    }
    // Set once the facts are stored, so a later offline StartIt keeps them instead of clearing
    // them.
    checksRecordedFacts = true;

    SignIn();

    VersionCheckCo = StartCoroutine(VersionCheck());
    // The handles let the two outcomes cancel each other: BadDeviceCheck stops Count, and Count
    // stops the version check and BadDeviceCheck. The switch read keeps no handle, so Count leaves
    // it running.
    BadDeviceCheckCo = StartCoroutine(BadDeviceCheck());
    StartCoroutine(CheckAdsSwitches());
    CountCo = StartCoroutine(Count());
  });
}

void FirebaseDeviceControl::SignIn() {
  try {
    CloudDatabase& cloud = Services::Current().GetCloud();
    if (cloud.HasSignedInUser()) {
      authOk = true;
      return;
    }
    // Runs on the cloud client's thread, perhaps after this scene is gone: only the flag.
    cloud.SignInAnonymously([](bool ok) {
      // A refused sign-in leaves the flag down; the waiting coroutines then stay put until Count
      // offers the try-again button.
      if (ok) authOk = true;
    });
  } catch (...) {
    // Handled here so that StartIt's CatchAll does not see the failure and push a record for it.
    QuitWithoutRecord();
  }
}

Coroutine FirebaseDeviceControl::VersionCheck() {
  // The wait stands outside CatchAll because a co_await inside the lambda would turn the lambda
  // into a coroutine of its own.
  co_await WaitUntil([] { return authOk.load(); });
  CatchAll([this] { ReadVersion(); });
}

void FirebaseDeviceControl::ReadVersion() {
  checkVersionDR->GetValueOnce([this](const DataSnapshot& snapshot) {
    // Leaves versionOk down, so the time limit ends this run with the try-again button.
    if (snapshot.ReadFailed()) return;
    // Without a "version" child version2 keeps the 0 set by StartIt, and an appv of 123 passes.
    if (snapshot.Exists() && snapshot.HasChild("version")) {
      std::int32_t lowest = 0;
      if (!NumberText::TryParseInt32(snapshot.Child("version").Value(), lowest)) return;
      version2 = lowest;
    }
    // Equal numbers pass: with appv 123 a required 123 raises versionOk, while 124 opens the
    // update panel.
    if (appv < version2) {
      loadingPnl->SetActive(false);
      sorryPnl->SetActive(false);
      forceUpdatePnl->SetActive(true);
      WriteForceUpdateTexts();
    } else {
      versionOk = true;
    }
  });
}

// By the device's language, not the stored one: the table's language is not chosen yet.
void FirebaseDeviceControl::WriteForceUpdateTexts() {
  if (SystemLanguageIsTurkish()) {
    forceUpdateTxt->text =
        "Bu oyun güncel olmadığından dolayı açılamıyor, oyunu güncellemek için aşağıdaki butona basarak google "
        "play'e gidebilirsiniz.";
    goToGooglePlayBtnTxt->text = "Google play'e git";
  } else {
    forceUpdateTxt->text =
        "This game cannot be opened because it is out of date, you can go to google play by clicking the button "
        "below to update the game.";
    goToGooglePlayBtnTxt->text = "Go to the google play";
  }
}

Coroutine FirebaseDeviceControl::BadDeviceCheck() {
  co_await WaitUntil([this] { return versionOk; });
  CatchAll([this] {
    // Stopped before the load, so the time limit cannot load the splash a second time.
    StopCoroutine(CountCo);
    SceneManager::LoadScene(kSplashScene);
  });
}

Coroutine FirebaseDeviceControl::CheckAdsSwitches() {
  co_await WaitUntil([] { return authOk.load(); });
  CatchAll([this] {
    // Only stored, so the answer is kept even when it comes after the splash has started.
    checkAds->GetValueOnce(StoreSwitches, CompletionQueue::Lifetime::Run);
  });
}

void FirebaseDeviceControl::StoreSwitches(const DataSnapshot& snapshot) {
  // Leaves the values set in Awake standing.
  if (snapshot.ReadFailed() || !snapshot.Exists()) return;
  for (const char* key : kSwitches) {
    // An absent switch keeps its stored value and the loop goes on to the next.
    if (!snapshot.HasChild(key)) continue;
    std::int32_t value = 0;
    if (!NumberText::TryParseInt32(snapshot.Child(key).Value(), value)) return;
    Preferences::SetInt(key, value);
  }
}

Coroutine FirebaseDeviceControl::Count() {
  co_await WaitSeconds(kChecksSeconds);
  try {
    // Both are stopped first, so a late sign-in or version answer cannot load the splash once the
    // try-again button is showing.
    StopCoroutine(VersionCheckCo);
    StopCoroutine(BadDeviceCheckCo);
    // True when the version passed but BadDeviceCheck had not yet resumed from its wait; the
    // splash is then loaded here in its place.
    if (versionOk) {
      SceneManager::LoadScene(kSplashScene);
    } else {
      spinner1->SetActive(false);
      loadingPnlTxt->text = SystemLanguageIsTurkish() ? kNoConnectionTr : kNoConnectionEn;
      tryAgainBtn->SetActive(true);
    }
  } catch (...) {
    QuitWithoutRecord();
  }
}

void FirebaseDeviceControl::UpdateTheGameBtnClick() {
  CatchAll([] { Application::OpenURL(Services::Current().GetSettings().AppStoreLink()); });
}

void FirebaseDeviceControl::CloseApp() {
  CatchAll([] { Application::Quit(); });
}

void FirebaseDeviceControl::TryAgainBtnClick() {
  CatchAll([this] {
    spinner1->SetActive(true);
    loadingPnlTxt->text = "";
    tryAgainBtn->SetActive(false);
    // StartIt stops the old coroutines and catches its own failures, so they are reported there
    // and not a second time here.
    StartIt();
  });
}

void FirebaseDeviceControl::TryAgainBtnClick1() {
  CatchAll([this] {
    internetImg->SetActive(false);
    spinner1->SetActive(true);
    loadingPnlTxt->text = "";
    tryAgainBtn1->SetActive(false);
    // Shows the spinner for 3 seconds, then loads the scene anew instead of calling StartIt on
    // this component.
    StartCoroutine(ReloadStartUp());
  });
}

Coroutine FirebaseDeviceControl::ReloadStartUp() {
  co_await WaitSeconds(kReloadSeconds);
  SceneManager::LoadScene(kStartUpScene);
}
