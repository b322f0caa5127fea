/*
 * Keeps preferences as rows of key, kind and value in SQLite, through statements prepared once and
 * reused. A getter goes through Find, which matches key and kind, then converts the value and
 * resets the shared select; an absent key, another kind or an unusable value gives the default.
 * Setters share one upsert, so the last write decides both kind and value.
 */
#include "platform/services/PreferencesStore.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/core/NumberText.h"

namespace {

// Rows an operator or an older build wrote may hold text or values out of range; those read
// as absent rather than wrapped or cut.
std::optional<int> StoredInt(const SqliteStatement& row, int column) {
  switch (row.ColumnKind(column)) {
    case SqliteStatement::Kind::Integer: {
      std::int64_t value = row.ColumnInt(column);
      // Checked in 64 bits before narrowing: 2147483648 reads as absent instead of wrapping to a
      // negative number.
      if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
      return static_cast<int>(value);
    }
    case SqliteStatement::Kind::Text: {
      int value = 0;
      if (!NumberText::TryParseInt32(row.ColumnText(column), value)) return std::nullopt;
      return value;
    }
    default:
      return std::nullopt;
  }
}

std::optional<float> StoredFloat(const SqliteStatement& row, int column) {
  double value = 0.0;
  switch (row.ColumnKind(column)) {
    case SqliteStatement::Kind::Integer:
    case SqliteStatement::Kind::Real:
      value = row.ColumnDouble(column);
      break;
    case SqliteStatement::Kind::Text: {
      std::string text = row.ColumnText(column);
      auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
      // The whole text must be a number: "1.5" passes, while "1.5x" and an empty text read as
      // absent.
      if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
      break;
    }
    default:
      return std::nullopt;
  }
  // from_chars accepts "inf" and "nan", and a double such as 1e39 is beyond float; both are
  // stopped before the cast.
  if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max()) return std::nullopt;
  return static_cast<float>(value);
}

SqliteDatabase& WithSchema(SqliteDatabase& db) {
  // The value column has no declared type, so SQLite stores integers, reals and text as they were
  // bound.
  db.Exec("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, kind TEXT NOT NULL, value)");
  return db;
}
}  // namespace

// The table must exist before a statement that names it is prepared, so the first Prepare goes
// through WithSchema. This relies on db and then select being initialised ahead of the other
// statements.
PreferencesStore::PreferencesStore(const std::filesystem::path& file)
    : db(file),
      select(WithSchema(db).Prepare("SELECT kind, value FROM prefs WHERE key = ?1")),
      upsert(db.Prepare("INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      exists(db.Prepare("SELECT 1 FROM prefs WHERE key = ?1")),
      remove(db.Prepare("DELETE FROM prefs WHERE key = ?1")),
      removeAll(db.Prepare("DELETE FROM prefs")) {}

// On true, select still stands on the row so that the caller can read column 1; the caller must
// reset it afterwards.
bool PreferencesStore::Find(const std::string& key, const char* kind) {
  select.Reset();
  select.BindText(1, key);
  return select.Step() && select.ColumnText(0) == kind;
}

int PreferencesStore::GetInt(const std::string& key, int defaultValue) {
  std::optional<int> value = Find(key, "int") ? StoredInt(select, 1) : std::nullopt;
  // Ends the read, which would otherwise keep SQLite's read transaction open; the value has
  // already been copied out.
  select.Reset();
  return value.value_or(defaultValue);
}

float PreferencesStore::GetFloat(const std::string& key, float defaultValue) {
  std::optional<float> value = Find(key, "float") ? StoredFloat(select, 1) : std::nullopt;
  select.Reset();
  return value.value_or(defaultValue);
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

void PreferencesStore::WriteTogether(const std::function<void()>& writes) {
  // Takes the write lock up front, before the callback runs. SQLite doesn't nest BEGIN, so the
  // callback must not call WriteTogether again.
  db.Exec("BEGIN IMMEDIATE");
  try {
    writes();
    // Inside the try, so that a failed commit is also rolled back if the transaction is still
    // open.
    db.Exec("COMMIT");
  } catch (...) {
    // Some failures end the transaction themselves; a rollback then has nothing to undo.
    if (db.InTransaction()) db.Exec("ROLLBACK");
    // The caller gets the original exception once the rollback is done.
    throw;
  }
}
