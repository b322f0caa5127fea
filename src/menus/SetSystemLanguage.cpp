#include "menus/SetSystemLanguage.h"

#include "menus/PrefKeys.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"
#include "services/CatchAll.h"

void SetSystemLanguage::Awake() {
  CatchAll([] {
    // The player has no choice of their own: the device decides at every start.
    if (Services::Current().GetDeviceFacts().SystemLanguage() == "Turkish")
      Preferences::SetString(PrefKeys::kLanguage, "Turkish");
    else
      Preferences::SetString(PrefKeys::kLanguage, "English");
  });
}
