#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "engine/prefs/sqlite_handle.hpp"

namespace rw::prefs {

/// A row that was read back from the file.
struct StoredPref {
  std::string key;
  PrefValue value;
};

/// A row that was left out while loading, and why.
struct SkippedPref {
  std::string key;
  std::string reason;
};

enum class OpenStatus {
  /// The file is a valid store (or was created empty) and is ready for writes.
  Ready,
  /// The file exists but is not a store: not SQLite, damaged, or with another table layout.
  NotAStore,
  /// The file or its folder cannot be reached or written at the moment.
  Unavailable,
};

struct OpenResult {
  OpenStatus status = OpenStatus::Unavailable;
  /// Why the status is not Ready.
  std::string reason;
  std::vector<StoredPref> rows;
  std::vector<SkippedPref> skipped;
};

/// The SQLite file behind a preference store: one table `prefs(key, kind, value)` in WAL mode
/// with synchronous=NORMAL, which keeps every committed transaction across a killed process.
///
/// The kind column holds the numeric `PrefKind`; the value is an INTEGER, REAL or TEXT to match.
/// A float is stored as the double of the same value, so it reads back bit for bit (SQLite turns
/// NaN into NULL, which therefore reads back as NaN).
class PrefsDatabase {
 public:
  /// Opens `file`, creating it and its folder when absent, checks that it is a store and reads
  /// every row. Only a Ready result leaves the database open.
  OpenResult open(const std::filesystem::path& file);
  /// Reads every row of `file` without writing anything, for when `open` finds it out of reach:
  /// a Ready result carries the rows. The database is left closed.
  OpenResult read(const std::filesystem::path& file);
  void close();
  [[nodiscard]] bool isOpen() const { return connection_.isOpen(); }

  /// Writing happens in one transaction: `begin`, any number of `put`, then `commit`. When a call
  /// fails, `rollback` undoes the partial transaction; `lastError` tells why it failed.
  bool begin();
  bool put(std::string_view key, const PrefValue& value);
  bool commit();
  void rollback();
  [[nodiscard]] const std::string& lastError() const { return lastError_; }

 private:
  OpenResult openChecked(const std::filesystem::path& file);
  /// Ready when the file is an empty database or holds a prefs table this store can read and
  /// write. Reads only.
  OpenResult checkLayout();
  /// Every row of the prefs table in a Ready result, or the failure.
  OpenResult readRows();
  /// The failure that SQLite result `code` stands for: damage or a file out of reach.
  [[nodiscard]] OpenResult failureFor(int code) const;
  /// Turns `result` into a failure when the statements that write cannot be prepared.
  void prepareWrites(OpenResult& result);
  bool run(SqliteStatement& statement);

  SqliteConnection connection_;
  SqliteStatement begin_;
  SqliteStatement upsert_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  std::string lastError_;
};

}  // namespace rw::prefs
