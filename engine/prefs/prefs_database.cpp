#include "engine/prefs/prefs_database.hpp"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

namespace rw::prefs {
namespace {

constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";
constexpr std::string_view Upsert =
    "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

OpenResult failure(OpenStatus status, std::string reason) {
  OpenResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

/// Whether SQLite can work in memory right now. A damaged header (a page size that leaves too
/// little room for a cell, for one) makes SQLite answer "out of memory" for that file alone;
/// when a database in memory works at the same moment, the file is at fault, not the machine.
bool memoryWorks() {
  sqlite3* db = nullptr;
  bool works = sqlite3_open(":memory:", &db) == SQLITE_OK &&
               sqlite3_exec(db, "CREATE TABLE t(a); INSERT INTO t VALUES(1); SELECT a FROM t", nullptr,
                            nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return works;
}

/// Reads one row into `out`; returns the reason when the row cannot be a preference.
std::string readRow(SqliteStatement& rows, StoredPref& out) {
  if (rows.columnType(0) != SQLITE_TEXT) {
    return "key is not text";
  }
  out.key = rows.columnText(0);
  const std::int64_t kind = rows.columnInt(1);
  const int type = rows.columnType(2);
  switch (kind) {
    case static_cast<std::int64_t>(PrefKind::Int): {
      if (type != SQLITE_INTEGER) {
        return "int value is not an integer";
      }
      const std::int64_t value = rows.columnInt(2);
      if (value < std::numeric_limits<std::int32_t>::min() ||
          value > std::numeric_limits<std::int32_t>::max()) {
        return "int value is out of range";
      }
      out.value = PrefValue{PrefKind::Int, static_cast<std::int32_t>(value), 0.0F, {}};
      return {};
    }
    case static_cast<std::int64_t>(PrefKind::Float): {
      if (type == SQLITE_NULL) {
        out.value = PrefValue{PrefKind::Float, 0, std::numeric_limits<float>::quiet_NaN(), {}};
        return {};
      }
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
        return "float value is not a number";
      }
      out.value = PrefValue{PrefKind::Float, 0, static_cast<float>(rows.columnDouble(2)), {}};
      return {};
    }
    case static_cast<std::int64_t>(PrefKind::String):
      if (type != SQLITE_TEXT) {
        return "string value is not text";
      }
      out.value = PrefValue{PrefKind::String, 0, 0.0F, rows.columnText(2)};
      return {};
    default:
      return "unknown kind " + std::to_string(kind);
  }
}

}  // namespace

OpenResult PrefsDatabase::open(const std::filesystem::path& file) {
  OpenResult result = openChecked(file);
  if (result.status == OpenStatus::NotAStore) {
    // A checkpoint on close would copy a journal left beside the file into it, and then delete
    // the journal: both belong to the damaged file and go aside with it unchanged.
    connection_.skipCheckpointOnClose();
  }
  if (result.status != OpenStatus::Ready) {
    close();
  }
  return result;
}

OpenResult PrefsDatabase::failureFor(int code) const {
  return failure(isDamagedFileCode(code) ? OpenStatus::NotAStore : OpenStatus::Unavailable,
                 connection_.describe(code));
}

OpenResult PrefsDatabase::openChecked(const std::filesystem::path& file) {
  close();
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
      return failure(OpenStatus::Unavailable,
                     "cannot create folder " + file.parent_path().string() + " (" + error.message() + ")");
    }
  }
  if (std::filesystem::is_directory(file, error)) {
    return failure(OpenStatus::Unavailable, file.string() + " is a folder");
  }

  int code = connection_.open(file);
  if (code != SQLITE_OK) {
    return failureFor(code);
  }
  // Nothing is written until the file is known to be a store (or empty), so that a file that is
  // not one goes aside exactly as it was found.
  if (OpenResult checked = checkLayout(); checked.status != OpenStatus::Ready) {
    return checked;
  }
  const char* setup[] = {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", CreateTable};
  for (const char* sql : setup) {
    code = connection_.exec(sql);
    if (code != SQLITE_OK) {
      return failureFor(code);
    }
  }

  OpenResult result = readRows();
  if (result.status == OpenStatus::Ready) {
    prepareWrites(result);
  }
  return result;
}

OpenResult PrefsDatabase::readRows() {
  OpenResult result;
  SqliteStatement rows;
  int code = connection_.prepare("SELECT key, kind, value FROM prefs ORDER BY key", rows);
  if (code != SQLITE_OK) {
    return failureFor(code);
  }
  while (true) {
    code = rows.step();
    if (code == SQLITE_DONE) {
      break;
    }
    if (code != SQLITE_ROW) {
      return failureFor(code);
    }
    StoredPref row;
    std::string reason = readRow(rows, row);
    if (reason.empty()) {
      result.rows.push_back(std::move(row));
    } else {
      result.skipped.push_back(SkippedPref{std::move(row.key), std::move(reason)});
    }
  }
  result.status = OpenStatus::Ready;
  return result;
}

OpenResult PrefsDatabase::read(const std::filesystem::path& file) {
  OpenResult result;
  // Through the journal first, so that the newest commits are seen; as the file stands when the
  // journal's index cannot even be made.
  for (const bool immutable : {false, true}) {
    const int code = connection_.openForReading(file, immutable);
    result = code != SQLITE_OK ? failureFor(code) : checkLayout();
    if (result.status == OpenStatus::Ready) {
      result = readRows();
    }
    close();
    if (result.status != OpenStatus::Unavailable) {
      break;
    }
  }
  return result;
}

OpenResult PrefsDatabase::checkLayout() {
  // Reading the schema is the first read of the file, so a file that is not SQLite fails here.
  SqliteStatement schema;
  int code = connection_.prepare(
      "SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' THEN 1 END) FROM sqlite_master "
      "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
      schema);
  if (code == SQLITE_OK) {
    code = schema.step();
  }
  if ((code & 0xFF) == SQLITE_ERROR) {
    // Every SQLite file has a schema to read: a plain error here is a header that names a format
    // no SQLite reads ("unsupported file format"), which no retry will ever get past.
    return failure(OpenStatus::NotAStore, connection_.describe(code));
  }
  if ((code & 0xFF) == SQLITE_NOMEM && memoryWorks()) {
    // Retrying would meet the same answer forever, and nothing would ever be saved again.
    return failure(OpenStatus::NotAStore, connection_.describe(code) + " reading the file's schema");
  }
  if (code != SQLITE_ROW) {
    return failureFor(code);
  }
  const std::int64_t objects = schema.columnInt(0);
  const bool hasTable = schema.columnInt(1) > 0;
  OpenResult ready;
  ready.status = OpenStatus::Ready;
  if (!hasTable) {
    // An empty database is a store that has not been written yet; anything else belongs to another program.
    return objects == 0 ? ready : failure(OpenStatus::NotAStore, "it holds other tables and no preferences");
  }

  SqliteStatement check;
  code = connection_.prepare("PRAGMA quick_check", check);
  if (code == SQLITE_OK) {
    code = check.step();
  }
  if (code != SQLITE_ROW) {
    return failureFor(code);
  }
  if (check.columnText(0) != "ok") {
    return failure(OpenStatus::NotAStore, "integrity check failed: " + check.columnText(0));
  }
  // Preparing reads only the schema: a table of another layout fails here, before anything is written.
  for (const std::string_view sql : {std::string_view("SELECT key, kind, value FROM prefs"), Upsert}) {
    SqliteStatement probe;
    code = connection_.prepare(sql, probe);
    if (code != SQLITE_OK) {
      return failure(OpenStatus::NotAStore,
                     "the prefs table has another layout (" + connection_.describe(code) + ")");
    }
  }
  return ready;
}

void PrefsDatabase::prepareWrites(OpenResult& result) {
  const std::pair<std::string_view, SqliteStatement*> statements[] = {
      {"BEGIN IMMEDIATE", &begin_}, {Upsert, &upsert_}, {"COMMIT", &commit_}, {"ROLLBACK", &rollback_}};
  for (const auto& [sql, statement] : statements) {
    const int code = connection_.prepare(sql, *statement);
    if (code != SQLITE_OK) {
      result.status = OpenStatus::NotAStore;
      result.reason = connection_.describe(code);
      return;
    }
  }
}

void PrefsDatabase::close() {
  begin_ = SqliteStatement();
  upsert_ = SqliteStatement();
  commit_ = SqliteStatement();
  rollback_ = SqliteStatement();
  connection_.close();
}

bool PrefsDatabase::run(SqliteStatement& statement) {
  const int code = statement.step();
  statement.reset();
  if (code != SQLITE_DONE && code != SQLITE_ROW) {
    lastError_ = connection_.describe(code);
    return false;
  }
  return true;
}

bool PrefsDatabase::begin() {
  return run(begin_);
}

bool PrefsDatabase::put(std::string_view key, const PrefValue& value) {
  upsert_.bindText(1, key);
  upsert_.bindInt(2, static_cast<std::int64_t>(value.kind));
  switch (value.kind) {
    case PrefKind::Int:
      upsert_.bindInt(3, value.intValue);
      break;
    case PrefKind::Float:
      upsert_.bindDouble(3, static_cast<double>(value.floatValue));
      break;
    case PrefKind::String:
      upsert_.bindText(3, value.stringValue);
      break;
  }
  return run(upsert_);
}

bool PrefsDatabase::commit() {
  return run(commit_);
}

void PrefsDatabase::rollback() {
  // Failing to roll back leaves nothing to do: SQLite has already undone the transaction.
  const int code = rollback_.step();
  rollback_.reset();
  (void)code;
}

}  // namespace rw::prefs
