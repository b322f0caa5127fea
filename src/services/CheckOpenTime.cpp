/*
 * Compares a stored moment with the local clock; a missing or unreadable value counts as not
 * expired.
 */
#include "services/CheckOpenTime.h"

#include <cstdint>

#include "menus/PrefKeys.h"
#include "platform/core/NumberText.h"
#include "platform/services/DeviceFacts.h"
#include "platform/services/Preferences.h"
#include "platform/services/Services.h"

bool CheckOpenTime::CheckIt() {
  // The day limit must never keep a game from starting by failing itself.
  try {
    if (!Preferences::HasKey(PrefKeys::kSetOpenTime)) return false;
    std::int64_t v = 0;
    if (!NumberText::TryParseInt64(Preferences::GetString(PrefKeys::kSetOpenTime), v)) return false;
    // FirebaseDeviceControl::Awake stores its own now plus one day, so this turns true once more
    // than a day has passed since.
    LocalDateTime limit = LocalDateTime::FromSecondsSinceEpoch(0).AddSeconds(v);
    return limit < Services::Current().GetDeviceFacts().Now();
  } catch (...) {
    return false;
  }
}
