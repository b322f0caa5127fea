#pragma once
#include <cstdint>
#include <string>

struct sqlite3_stmt;

// A prepared statement; values only ever reach SQL through the Bind calls.
class SqliteStatement {
 public:
  // How a value is stored, whatever its column was declared as.
  enum class Kind { Integer, Real, Text, Blob, Null };

  explicit SqliteStatement(sqlite3_stmt* statement);
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1.
  SqliteStatement& BindText(int index, const std::string& value);
  SqliteStatement& BindInt(int index, std::int64_t value);
  SqliteStatement& BindDouble(int index, double value);

  // True while a row is ready; false when done. Throws on failure.
  bool Step();
  // Runs a statement that returns no rows and makes it ready for the next use.
  void Run();
  // Clears the bindings and rewinds, for the next use.
  void Reset();

  // Columns count from 0.
  Kind ColumnKind(int column) const;
  std::string ColumnText(int column) const;
  std::int64_t ColumnInt(int column) const;
  double ColumnDouble(int column) const;

 private:
  sqlite3_stmt* statement = nullptr;
};
