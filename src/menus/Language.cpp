/*
 * Picks Turkish or English from the stored preference or from the device and fills label tables
 * with the choice.
 */
#include "menus/Language.h"

#include "menus/PrefKeys.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

bool StoredLanguageIsTurkish() { return Preferences::GetString(PrefKeys::kLanguage) == "Turkish"; }

bool SystemLanguageIsTurkish() { return Services::Current().GetDeviceFacts().SystemLanguageIsTurkish(); }

void WriteInStoredLanguage(std::initializer_list<Wording> wordings) {
  // Read once before the loop, so one table cannot mix languages.
  const bool turkish = StoredLanguageIsTurkish();
  for (const Wording& w : wordings) w.label->text = turkish ? w.turkish : w.english;
}
