#pragma once
#include <filesystem>
#include <string>

#include "platform/storage/SqliteStatement.h"

struct sqlite3;

// One SQLite connection. Every failure throws, so a broken store ends in the catch-all.
class SqliteDatabase {
 public:
  // Opens or creates the file (0600) in WAL mode, after a check of every page. A damaged file
  // is renamed aside with a time stamp, with its journal files, and a fresh one is started;
  // one log line names the file kept. A file that cannot be used for another reason (read-only,
  // locked, no space) throws with the file and the reason, and nothing in it is changed. A
  // write blocked by another connection waits up to busyTimeoutMs.
  explicit SqliteDatabase(const std::filesystem::path& file, int busyTimeoutMs = 5000);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // For fixed statements without parameters (schema, transactions).
  void Exec(const std::string& sql);
  SqliteStatement Prepare(const std::string& sql);
  std::string LastError() const;
  // An explicit transaction is open (BEGIN without its COMMIT or ROLLBACK yet).
  bool InTransaction() const;

 private:
  // False when the file is damaged.
  bool Open(int busyTimeoutMs);
  [[noreturn]] void Fail(const std::string& why);

  std::filesystem::path file;
  sqlite3* db = nullptr;
};
