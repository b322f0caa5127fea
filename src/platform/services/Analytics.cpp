/*
 * Appends event names to one SQLite table and reads them back by ascending integer key. Repeated
 * names stay separate rows, and the table is created only when absent.
 */
#include "platform/services/Analytics.h"

Analytics::Analytics(const std::filesystem::path& file) : db(file) {
  db.Exec("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, name TEXT NOT NULL)");
}

void Analytics::LogEvent(const std::string& name) {
  db.Prepare("INSERT INTO events (name) VALUES (?1)").BindText(1, name).Run();
}

std::vector<std::string> Analytics::Events() {
  std::vector<std::string> names;
  auto select = db.Prepare("SELECT name FROM events ORDER BY id");
  while (select.Step()) names.push_back(select.ColumnText(0));
  return names;
}
