#include "menus/SetSystemLanguage.h"

#include "menus/Language.h"
#include "menus/PrefKeys.h"
#include "platform/services/Preferences.h"
#include "services/CatchAll.h"

void SetSystemLanguage::Awake() {
  CatchAll([] {
    // The player has no choice of their own: the device decides at every start.
    if (SystemLanguageIsTurkish())
      Preferences::SetString(PrefKeys::kLanguage, "Turkish");
    else
      Preferences::SetString(PrefKeys::kLanguage, "English");
  });
}
