/*
 * Forwards each static call to the preferences store of the current services and keeps no state of
 * its own. The store is looked up anew at each call, so nothing here holds on to a store when the
 * current services change.
 */
#include "platform/services/Preferences.h"

#include "platform/services/PreferencesStore.h"
#include "platform/services/Services.h"

namespace {
PreferencesStore& Store() { return Services::Current().GetPreferences(); }
}  // namespace

int Preferences::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void Preferences::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
float Preferences::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void Preferences::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
void Preferences::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
bool Preferences::HasKey(const std::string& key) { return Store().HasKey(key); }
void Preferences::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void Preferences::DeleteAll() { Store().DeleteAll(); }
// The writes usually come back through this class and look the store up again; they belong to the
// transaction only while that lookup yields the store that opened it.
void Preferences::WriteTogether(const std::function<void()>& writes) { Store().WriteTogether(writes); }
void Preferences::Save() { Store().Save(); }
