/*
 * Opens a SQLite store, checks it and puts a damaged one aside before use. The constructor makes
 * sure the file exists and calls Open, whose result splits failures in two: false means damage,
 * which leads to one rename and one fresh start, while other failures throw through Fail. Once
 * constructed, the connection serves Exec and Prepare, which turn SQLite errors into exceptions
 * that carry the SQL.
 */
#include "platform/storage/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/core/Debug.h"
#include "platform/core/Exceptions.h"

namespace {

constexpr const char* kSidecars[] = {"-wal", "-shm"};

// A new store file is private to the user; SQLite gives its journal files the same mode.
void CreatePrivate(const std::filesystem::path& file) {
  // O_EXCL makes the call fail with EEXIST when the file is there, so an existing store keeps its
  // content and mode. A new one starts with zero bytes, which SQLite accepts as an empty database.
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return;
  }
  if (errno != EEXIST)
    throw InvalidOperationException("cannot create store " + file.string() + ": " + std::strerror(errno));
}

// The low byte is the primary code, so extended codes count too: SQLITE_CORRUPT_INDEX is 779, and
// 779 & 0xff is 11, SQLITE_CORRUPT.
bool IsDamage(int rc) { return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB; }

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
  return std::filesystem::path(file.string() + suffix);
}

// Renames the store and its journal files to one free name with the time in it.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".damaged-%Y%m%d-%H%M%S", &local);
  std::filesystem::path kept = WithSuffix(file, stamp);
  // A name already taken gets "-2" after the stamp, then "-3", so no earlier kept file is
  // overwritten.
  for (int n = 2; std::filesystem::exists(kept); ++n) kept = WithSuffix(file, stamp + ("-" + std::to_string(n)));
  std::filesystem::rename(file, kept);
  // SQLite finds these files by the store's name. They move along so that the kept copy stays
  // complete and the fresh store does not meet an old log. The error code overload keeps an absent
  // one from throwing.
  for (const char* sidecar : kSidecars) {
    std::error_code missing;
    std::filesystem::rename(WithSuffix(file, sidecar), WithSuffix(kept, sidecar), missing);
  }
  return kept;
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file_, int busyTimeoutMs) : file(file_) {
  CreatePrivate(file);
  if (Open(busyTimeoutMs)) return;
  // Open leaves the connection open when it returns false; it must be closed before its files are
  // renamed.
  sqlite3_close_v2(db);
  db = nullptr;
  std::filesystem::path kept = MoveAside(file);
  Debug::LogError("store " + file.string() + " was damaged; kept it as " + kept.string() + " and started afresh");
  CreatePrivate(file);
  if (!Open(busyTimeoutMs)) Fail("damaged again after a fresh start");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db); }

bool SqliteDatabase::Open(int busyTimeoutMs) {
  // Without SQLITE_OPEN_CREATE, SQLite never creates the file itself, so its mode comes from
  // CreatePrivate.
  int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // The handle is null when SQLite could not allocate it; the message then comes from the code
  // alone.
  if (rc != SQLITE_OK) Fail(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  // SQLite may fall back to read-only access when the file cannot be written, and still report
  // success.
  if (sqlite3_db_readonly(db, "main") == 1) Fail("the file is read-only");
  // Set before the first read, so the check below also waits for a lock.
  sqlite3_busy_timeout(db, busyTimeoutMs);
  // A damaged page the open does not notice would otherwise fail on the first read of its row.
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  bool intact = false;
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(check);
    // A sound file gives the single row "ok"; other text describes damage.
    intact = rc == SQLITE_ROW && std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok") == 0;
    if (rc == SQLITE_ROW) rc = SQLITE_OK;
  }
  // Copied before the finalize, since later calls on the connection can replace the message.
  std::string why = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
  sqlite3_finalize(check);
  if (IsDamage(rc) || (rc == SQLITE_OK && !intact)) return false;
  if (rc != SQLITE_OK) Fail(why);
  // WAL: a committed write survives the process being killed; NORMAL skips the fsync
  // per commit, which only matters for power loss.
  for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
    char* message = nullptr;
    rc = sqlite3_exec(db, pragma, nullptr, nullptr, &message);
    why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    if (IsDamage(rc)) return false;
    if (rc != SQLITE_OK) Fail(why);
  }
  return true;
}

void SqliteDatabase::Fail(const std::string& why) {
  // The destructor does not run when the constructor throws, so the connection is closed here.
  sqlite3_close_v2(db);
  db = nullptr;
  throw InvalidOperationException("cannot open store " + file.string() + ": " + why);
}

void SqliteDatabase::Exec(const std::string& sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string why = message ? message : LastError();
    sqlite3_free(message);
    throw InvalidOperationException("sqlite: " + why + " in: " + sql);
  }
}

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
    throw InvalidOperationException("sqlite: " + LastError() + " in: " + sql);
  return SqliteStatement(statement);
}

std::string SqliteDatabase::LastError() const { return sqlite3_errmsg(db); }

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(db) == 0; }
