#include "menus/SetPlayerPrefs.h"

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"

namespace {

constexpr int kGiftDays = 7;

// A present key keeps its value, whatever it is.
void DefaultInt(const char* key, int value) {
  if (!Preferences::HasKey(key)) Preferences::SetInt(key, value);
}

void DefaultString(const char* key, const std::string& value) {
  if (!Preferences::HasKey(key)) Preferences::SetString(key, value);
}

}  // namespace

void SetPlayerPrefs::Awake() {
  CatchAll([this] {
    using namespace PrefKeys;
    DefaultString(kGameSpeed, "Fast");
    DefaultInt(kSound, 1);
    DefaultInt(kColorfulOk, 1);

    // The names follow the stored language, not the device's, on the very first run too.
    if (StoredLanguageIsTurkish()) {
      name1 = "Oyuncu 1";
      name2 = "Oyuncu 2";
      name3 = "Oyuncu 3";
      name4 = "Oyuncu 4";
    } else {
      name1 = "Player 1";
      name2 = "Player 2";
      name3 = "Player 3";
      name4 = "Player 4";
    }
    DefaultString(kName, name1);
    DefaultString(kP2Name, name2);
    DefaultString(kP3Name, name3);
    DefaultString(kP4Name, name4);

    DefaultInt(kGameMode, 1);
    DefaultInt(kNumberOfStarts, 21);
    DefaultInt(kBgColor, 1);
    DefaultInt(kPlayer1Avatar, 8);
    DefaultInt(kPlayer2Avatar, 11);
    DefaultInt(kPlayer3Avatar, 13);
    DefaultInt(kPlayer4Avatar, 2);

    const DeviceFacts& device = Services::Current().GetDeviceFacts();
    dt1 = device.Now();

    DefaultInt(kGoldCount, 1000);
    DefaultInt(kBetAmount, 50);

    // Each day keeps its own offset from now, whether or not the days before were present.
    dt3 = dt1;
    for (int k = 1; k <= kGiftDays; ++k) {
      DefaultInt(kGiveGoldDaily[k - 1], 0);
      DefaultString(kGiveGoldDailyDtm[k - 1], device.FormatDateTime(dt3));
      dt3 = dt1.AddDays(k);
    }

    DefaultInt(kGameCount, 0);
    DefaultInt(kShowRatePanel, 2);
    DefaultInt(kShowOtherPanel, 5);
    DefaultInt(kShowSharePanel, 3);
    DefaultInt(kReturnTheGold, 0);
  });
}
