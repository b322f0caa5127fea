#pragma once
#include <filesystem>
#include <functional>
#include <string>

#include "platform/storage/SqliteDatabase.h"

// The key-value store behind Preferences: one SQLite file, every write its own commit unless
// WriteTogether groups some.
// A key holds one kind of value; reading it as another kind gives the default, and so does a
// stored value that does not fit the kind (an int beyond 32 bits, "12abc", a float beyond
// 32-bit range or not finite). Such a row is left as it is.
//
// Table layout: prefs(key TEXT PRIMARY KEY, kind TEXT, value), kind one of
// 'int', 'float', 'string'.
class PreferencesStore {
 public:
  explicit PreferencesStore(const std::filesystem::path& file);

  int GetInt(const std::string& key, int defaultValue = 0);
  float GetFloat(const std::string& key, float defaultValue = 0.0f);
  std::string GetString(const std::string& key, const std::string& defaultValue = "");
  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, const std::string& value);
  bool HasKey(const std::string& key);
  void DeleteKey(const std::string& key);
  void DeleteAll();
  // The writes of `writes` as one commit: all of them stay, or none when one fails or the
  // process dies before the commit. A failure is thrown on after the rollback.
  void WriteTogether(const std::function<void()>& writes);
  // Every write is already committed; kept for the callers that ask for it.
  void Save() {}

 private:
  // Reads the key's row when it holds that kind; the statement then sits on the row.
  bool Find(const std::string& key, const char* kind);

  SqliteDatabase db;
  SqliteStatement select;
  SqliteStatement upsert;
  SqliteStatement exists;
  SqliteStatement remove;
  SqliteStatement removeAll;
};
