#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rw::prefs {

/// A prepared statement that finalizes itself. Empty (default-constructed or moved-from)
/// statements must not be used.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  ~SqliteStatement();
  SqliteStatement(SqliteStatement&& other) noexcept;
  SqliteStatement& operator=(SqliteStatement&& other) noexcept;
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  /// Returns the statement to its initial state and drops every binding, so a failed step never
  /// leaves a transaction or a lock held by the statement.
  void reset();

  /// Parameters are numbered from 1. Text is copied by SQLite only when it needs to keep it, so
  /// the bound text must outlive the next `step()`.
  int bindInt(int index, std::int64_t value);
  int bindDouble(int index, double value);
  int bindText(int index, std::string_view value);

  /// SQLITE_ROW, SQLITE_DONE or an error code.
  int step();

  /// Columns of the current row, numbered from 0.
  [[nodiscard]] int columnType(int column) const;
  [[nodiscard]] std::int64_t columnInt(int column) const;
  [[nodiscard]] double columnDouble(int column) const;
  [[nodiscard]] std::string columnText(int column) const;

 private:
  friend class SqliteConnection;
  explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

  sqlite3_stmt* statement_ = nullptr;
};

/// One SQLite connection that closes itself. Every failing call returns an SQLite result code;
/// `describe` turns it into a sentence that names the operating system's reason when there is one.
class SqliteConnection {
 public:
  SqliteConnection() = default;
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  /// Opens (creating when absent) `file` for reading and writing. A file that can only be opened
  /// for reading counts as a failure (SQLITE_READONLY), since the store must be able to write.
  int open(const std::filesystem::path& file);
  /// Opens `file` for reading only. An `immutable` open reads the file as it stands, without the
  /// write-ahead journal and without the shared index beside it: the one way to read a store in a
  /// folder where not even that index can be created (a read-only mount, a full disk).
  int openForReading(const std::filesystem::path& file, bool immutable);
  /// Closes the connection; statements prepared on it must already be gone.
  void close();
  /// Makes the next `close` leave the write-ahead journal as it is instead of copying it into the
  /// file and deleting it.
  void skipCheckpointOnClose();
  [[nodiscard]] bool isOpen() const { return db_ != nullptr; }

  /// Runs SQL that takes no parameters and whose rows, if any, are not needed.
  int exec(const char* sql);
  /// Prepares `sql` into `out`; on failure `out` is left empty.
  int prepare(std::string_view sql, SqliteStatement& out);

  /// "disk I/O error (No space left on device)" for the last failure with result code `code`.
  [[nodiscard]] std::string describe(int code) const;

 private:
  int openWith(const std::string& name, int flags);

  sqlite3* db_ = nullptr;
  std::string openFailure_;
};

/// Whether `code` says the file is not an SQLite database or its content is damaged, as opposed to
/// a failure to reach or write it.
[[nodiscard]] bool isDamagedFileCode(int code);

}  // namespace rw::prefs
