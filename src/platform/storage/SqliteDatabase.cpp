#include "platform/storage/SqliteDatabase.h"

#include <sqlite3.h>

#include "platform/core/Exceptions.h"

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, int busyTimeoutMs) {
  int rc = sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    db = nullptr;
    throw InvalidOperationException("cannot open " + file.string() + ": " + why);
  }
  sqlite3_busy_timeout(db, busyTimeoutMs);
  // WAL: a committed write survives the process being killed; NORMAL skips the fsync
  // per commit, which only matters for power loss.
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db); }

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
