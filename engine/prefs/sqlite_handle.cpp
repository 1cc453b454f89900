/*
 * Wraps the raw SQLite handles so that a statement is finalized, and a connection closed, when its
 * owner goes away or takes another. Opening, either for writing or through a read-only URI, runs
 * through one routine that turns on extended result codes and keeps the text of a failure after
 * the handle is gone. Statements are prepared from an open connection, then bound, stepped and
 * reset before reuse. Result codes are returned unchanged, and callers turn them into text while
 * the connection still holds the details.
 */
#include "engine/prefs/sqlite_handle.hpp"

#include <sqlite3.h>

#include <cstring>
#include <utility>

namespace rw::prefs {

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement_(std::exchange(other.statement_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
  if (this != &other) {
    // Assigning an empty statement is therefore how PrefsDatabase::close releases its statements
    // before the connection; finalizing null does nothing.
    sqlite3_finalize(statement_);
    statement_ = std::exchange(other.statement_, nullptr);
  }
  return *this;
}

void SqliteStatement::reset() {
  // This returns the error of the last step again, so callers must take the code from step()
  // itself, as PrefsDatabase::run does.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::bindInt(int index, std::int64_t value) {
  return sqlite3_bind_int64(statement_, index, value);
}

int SqliteStatement::bindDouble(int index, double value) {
  return sqlite3_bind_double(statement_, index, value);
}

int SqliteStatement::bindText(int index, std::string_view value) {
  return sqlite3_bind_text64(statement_, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int SqliteStatement::step() {
  return sqlite3_step(statement_);
}

int SqliteStatement::columnType(int column) const {
  return sqlite3_column_type(statement_, column);
}

std::int64_t SqliteStatement::columnInt(int column) const {
  return sqlite3_column_int64(statement_, column);
}

double SqliteStatement::columnDouble(int column) const {
  return sqlite3_column_double(statement_, column);
}

std::string SqliteStatement::columnText(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The size is asked for after the text, because fetching the text may convert the value and
  // change its length. Using it keeps embedded zero bytes.
  const int size = sqlite3_column_bytes(statement_, column);
  return text == nullptr ? std::string() : std::string(text, static_cast<std::size_t>(size));
}

SqliteConnection::~SqliteConnection() {
  close();
}

int SqliteConnection::open(const std::filesystem::path& file) {
  return openWith(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

int SqliteConnection::openForReading(const std::filesystem::path& file, bool immutable) {
  // The file name goes into a URI, so every byte that could end or change the path is escaped.
  std::string uri = "file:";
  for (const char c : file.string()) {
    // Unsigned, so that bytes above 0x7F shift to a valid index into Hex: 0xC3 gives 12 and 3,
    // written as "%C3".
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (plain || std::string_view("/-._~").find(c) != std::string_view::npos) {
      uri += c;
    } else {
      constexpr const char* Hex = "0123456789ABCDEF";
      uri += '%';
      uri += Hex[byte >> 4U];
      uri += Hex[byte & 0xFU];
    }
  }
  uri += immutable ? "?immutable=1" : "?mode=ro";
  return openWith(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

int SqliteConnection::openWith(const std::string& name, int flags) {
  close();
  openFailure_.clear();
  // NOMUTEX leaves out SQLite's lock on the connection, so two threads must not use it at the same
  // time.
  int code = sqlite3_open_v2(name.c_str(), &db_, flags | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code == SQLITE_OK) {
    sqlite3_extended_result_codes(db_, 1);
    // SQLite silently falls back to read-only when the file refuses writes; the store would then
    // fail on its first commit with a less telling message.
    if ((flags & SQLITE_OPEN_READWRITE) != 0 && sqlite3_db_readonly(db_, "main") == 1) {
      code = SQLITE_READONLY;
    }
  }
  if (code != SQLITE_OK) {
    // The handle of a failed open still carries the reason; keep it, then release the handle.
    openFailure_ = describe(code);
    close();
  }
  return code;
}

void SqliteConnection::close() {
  if (db_ != nullptr) {
    // With a statement still alive, close_v2 succeeds but keeps the file open until that statement
    // is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
  }
}

void SqliteConnection::skipCheckpointOnClose() {
  if (db_ != nullptr) {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
}

int SqliteConnection::exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::prepare(std::string_view sql, SqliteStatement& out) {
  sqlite3_stmt* statement = nullptr;
  const int code = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  out = SqliteStatement(code == SQLITE_OK ? statement : nullptr);
  if (code != SQLITE_OK) {
    sqlite3_finalize(statement);
  }
  return code;
}

std::string SqliteConnection::describe(int code) const {
  if (db_ == nullptr) {
    return openFailure_.empty() ? std::string(sqlite3_errstr(code)) : openFailure_;
  }
  // The connection's message belongs to its latest call, so it is used only when the codes match.
  // The SQLITE_READONLY set in openWith follows a successful open and gets the generic text.
  std::string text = sqlite3_extended_errcode(db_) == code ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  // The system error is only kept up to date by failing file operations; for other failures it may
  // be a stale, unrelated value.
  const int primary = code & 0xFF;
  const bool fromFileSystem = primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
  const int systemError = fromFileSystem ? sqlite3_system_errno(db_) : 0;
  if (systemError != 0) {
    text += " (";
    text += std::strerror(systemError);
    text += ")";
  }
  return text;
}

bool isDamagedFileCode(int code) {
  // Extended codes keep the primary code in the low byte: SQLITE_CORRUPT_INDEX is 779, and 779 &
  // 0xFF is 11, SQLITE_CORRUPT.
  const int primary = code & 0xFF;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace rw::prefs
