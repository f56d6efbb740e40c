/*
 * Wraps a SQLite connection and its prepared statements, turning failures to open, prepare, bind
 * or step into StoreError. A statement borrows the connection's handle, so it must be destroyed
 * before the database. Parameters are numbered from 1, columns from 0.
 */
#include "sqlite_database.hpp"

#include "leaderboard_store.hpp"

namespace puzzle_server {

namespace {
[[noreturn]] void fail(sqlite3* db, const std::string& what) {
  throw StoreError("sqlite: " + what + ": " + (db ? sqlite3_errmsg(db) : "out of memory"));
}
}  // namespace

SqliteDatabase::SqliteDatabase(const std::string& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
  if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    std::string message = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
    // A failed open can still leave a handle to close, and the destructor does not run when the
    // constructor throws. The message is built first because its text belongs to the handle.
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("sqlite: " + message);
  }
  // Another program on the file (a backup with the sqlite3 shell) may hold
  // a lock briefly; the store itself is held by one process (StoreLock).
  sqlite3_busy_timeout(db_, 5000);
}

SqliteDatabase::~SqliteDatabase() { sqlite3_close(db_); }

void SqliteDatabase::execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string message = error ? error : "unknown error";
    // SQLite allocated this text, so it is freed here, once copied.
    sqlite3_free(error);
    throw StoreError(std::string("sqlite: ") + message + " in: " + sql);
  }
}

SqliteStatement::SqliteStatement(SqliteDatabase& db, const char* sql) : db_(db.handle()) {
  if (sqlite3_prepare_v2(db_, sql, -1, &stmt_, nullptr) != SQLITE_OK) fail(db_, "prepare");
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(stmt_); }

void SqliteStatement::bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) fail(db_, "bind");
}

void SqliteStatement::bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK)
    fail(db_, "bind");
}

bool SqliteStatement::step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  fail(db_, "step");
}

void SqliteStatement::reset() {
  sqlite3_reset(stmt_);
  // sqlite3_reset alone would keep the old parameter values.
  sqlite3_clear_bindings(stmt_);
}

std::int64_t SqliteStatement::column_int(int index) const { return sqlite3_column_int64(stmt_, index); }

std::string SqliteStatement::column_text(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, index));
  // Asked after the text, since fetching that may convert the value and change its byte count.
  const int size = sqlite3_column_bytes(stmt_, index);
  // A NULL column reads as an empty string.
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace puzzle_server
