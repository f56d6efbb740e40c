#pragma once
// Thin RAII wrappers over the SQLite C API. Every value reaches SQL through
// bound parameters only.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace puzzle_server {

class SqliteDatabase {
 public:
  explicit SqliteDatabase(const std::string& path);
  ~SqliteDatabase();
  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  // Runs SQL that takes no parameters (schema, pragmas, BEGIN/COMMIT).
  void execute(const char* sql);
  sqlite3* handle() const { return db_; }

 private:
  sqlite3* db_ = nullptr;
};

class SqliteStatement {
 public:
  SqliteStatement(SqliteDatabase& db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  void bind(int index, std::int64_t value);
  void bind(int index, std::string_view text);
  // True while a row is available; false when done. Throws StoreError on failure.
  bool step();
  void reset();

  std::int64_t column_int(int index) const;
  std::string column_text(int index) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when it goes out of scope, however its use ended.
struct StatementReset {
  SqliteStatement& stmt;
  ~StatementReset() { stmt.reset(); }
};

}  // namespace puzzle_server
