#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/SqliteDatabase.h"

// Analytics events, kept in a local table: events(id INTEGER PRIMARY KEY, name TEXT).
class Analytics {
 public:
  explicit Analytics(const std::filesystem::path& file);

  void LogEvent(const std::string& name);
  // Every event logged so far, oldest first.
  std::vector<std::string> Events();

 private:
  SqliteDatabase db;
};
