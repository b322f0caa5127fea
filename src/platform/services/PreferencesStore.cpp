#include "platform/services/PreferencesStore.h"

namespace {
SqliteDatabase& WithSchema(SqliteDatabase& db) {
  db.Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
  return db;
}
}  // namespace

PreferencesStore::PreferencesStore(const std::filesystem::path& file)
    : db(file),
      select(WithSchema(db).Prepare("SELECT kind, value FROM prefs WHERE key = ?1")),
      upsert(db.Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      exists(db.Prepare("SELECT 1 FROM prefs WHERE key = ?1")),
      remove(db.Prepare("DELETE FROM prefs WHERE key = ?1")),
      removeAll(db.Prepare("DELETE FROM prefs")) {}

bool PreferencesStore::Find(const std::string& key, const char* kind) {
  select.Reset();
  select.BindText(1, key);
  return select.Step() && select.ColumnText(0) == kind;
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) {
  int value = Find(key, "int") ? static_cast<int>(select.ColumnInt(1)) : defaultValue;
  select.Reset();
  return value;
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) {
  float value = Find(key, "float") ? static_cast<float>(select.ColumnDouble(1)) : defaultValue;
  select.Reset();
  return value;
}

std::string PreferencesStore::GetString(const std::string& key, const std::string& defaultValue) {
  std::string value = Find(key, "string") ? select.ColumnText(1) : defaultValue;
  select.Reset();
  return value;
}

void PreferencesStore::SetInt(const std::string& key, int value) {
  upsert.BindText(1, key).BindText(2, "int").BindInt(3, value).Run();
}

void PreferencesStore::SetFloat(const std::string& key, float value) {
  upsert.BindText(1, key).BindText(2, "float").BindDouble(3, value).Run();
}

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
  upsert.BindText(1, key).BindText(2, "string").BindText(3, value).Run();
}

bool PreferencesStore::HasKey(const std::string& key) {
  exists.BindText(1, key);
  bool found = exists.Step();
  exists.Reset();
  return found;
}

void PreferencesStore::DeleteKey(const std::string& key) { remove.BindText(1, key).Run(); }

void PreferencesStore::DeleteAll() { removeAll.Run(); }
