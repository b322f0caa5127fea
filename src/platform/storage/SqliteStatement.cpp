/*
 * Wraps one prepared statement and owns its handle, which the destructor finalizes and a move
 * hands over. The usual order is to bind, step and read columns while Step returns true, then
 * Reset before the next use. SQLite errors from binding and stepping become exceptions with the
 * connection's message.
 */
#include "platform/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "platform/core/Exceptions.h"

namespace {
void Check(sqlite3_stmt* statement, int rc) {
  if (rc != SQLITE_OK)
    throw InvalidOperationException(std::string("sqlite bind: ") + sqlite3_errmsg(sqlite3_db_handle(statement)));
}
}  // namespace

SqliteStatement::SqliteStatement(sqlite3_stmt* statement_) : statement(statement_) {}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    sqlite3_finalize(statement);
    statement = std::exchange(other.statement, nullptr);
  }
  return *this;
}

SqliteStatement& SqliteStatement::BindText(int index, const std::string& value) {
  // The explicit size keeps embedded zero bytes, and SQLITE_TRANSIENT makes SQLite copy the text,
  // so the caller's string may go away before Step.
  Check(statement, sqlite3_bind_text(statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
  return *this;
}

SqliteStatement& SqliteStatement::BindInt(int index, std::int64_t value) {
  Check(statement, sqlite3_bind_int64(statement, index, value));
  return *this;
}

SqliteStatement& SqliteStatement::BindDouble(int index, double value) {
  Check(statement, sqlite3_bind_double(statement, index, value));
  return *this;
}

bool SqliteStatement::Step() {
  int rc = sqlite3_step(statement);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  // The message is taken before the reset, which ends the failed run but leaves the bindings in
  // place.
  std::string why = sqlite3_errmsg(sqlite3_db_handle(statement));
  sqlite3_reset(statement);
  throw InvalidOperationException("sqlite step: " + why);
}

void SqliteStatement::Run() {
  Step();
  Reset();
}

// A reset alone keeps the bound values; clearing them makes a parameter not bound again read as
// NULL.
void SqliteStatement::Reset() {
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
}

// Ask before ColumnText: reading a number as text can convert it, after which SQLite leaves its
// type undefined.
SqliteStatement::Kind SqliteStatement::ColumnKind(int column) const {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return Kind::Integer;
    case SQLITE_FLOAT:
      return Kind::Real;
    case SQLITE_TEXT:
      return Kind::Text;
    case SQLITE_BLOB:
      return Kind::Blob;
    default:
      return Kind::Null;
  }
}

std::string SqliteStatement::ColumnText(int column) const {
  // The text must be fetched before its byte count, because the fetch may convert the value. NULL
  // becomes an empty string, so only ColumnKind tells the two apart.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (!text) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

std::int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }
