#pragma once
#include <filesystem>
#include <string>

#include "platform/storage/SqliteStatement.h"

struct sqlite3;

// One SQLite connection. Every failure throws, so a broken store ends in the catch-all.
class SqliteDatabase {
 public:
  // Opens or creates the file in WAL mode; a write blocked by another connection waits
  // up to busyTimeoutMs.
  explicit SqliteDatabase(const std::filesystem::path& file, int busyTimeoutMs = 5000);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // For fixed statements without parameters (schema, transactions).
  void Exec(const std::string& sql);
  SqliteStatement Prepare(const std::string& sql);
  std::string LastError() const;

 private:
  sqlite3* db = nullptr;
};
