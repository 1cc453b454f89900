#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

class Log;

enum class PrefKind : std::uint8_t { Int = 0, Float = 1, String = 2 };

/// One stored value; only the member of its kind is meaningful.
struct PrefValue {
  PrefKind kind = PrefKind::Int;
  std::int32_t intValue = 0;
  float floatValue = 0.0F;
  std::string stringValue;

  friend bool operator==(const PrefValue&, const PrefValue&) = default;
};

/// The persistent key/value store for player progress and settings.
///
/// Every value lives in memory; reads never touch the disk and every write is visible at once.
/// `flush()` (called by the engine at the end of every frame) commits the keys written since the
/// last flush in one SQLite transaction, so a process killed at any moment reopens with every
/// flushed value. A flush with nothing changed does no I/O at all; writing a key with the value it
/// already holds is not a change.
///
/// A file that is not a valid store is moved aside as "<name>.corrupt-<n>" with an error in the
/// log, and the store starts empty. When the folder cannot be written (read-only, full disk), one
/// error is logged, what the file holds is still read, the values written stay in memory and later
/// flushes retry until the disk accepts them again.
class PreferenceStore {
 public:
  /// File name of the store inside the data folder.
  static constexpr std::string_view FileName = "prefs.sqlite";

  /// Opens the store at `file`, creating it (and its folder) when absent. Never throws for
  /// problems with the file itself: they are logged and the store runs from memory.
  PreferenceStore(std::filesystem::path file, Log& log);
  /// Flushes what is pending.
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  /// Missing keys, or keys stored with another kind, read as the kind's default (0, 0.0, "").
  [[nodiscard]] std::int32_t getInt(std::string_view key) const;
  [[nodiscard]] float getFloat(std::string_view key) const;
  [[nodiscard]] std::string getString(std::string_view key) const;
  [[nodiscard]] bool hasKey(std::string_view key) const;
  [[nodiscard]] std::optional<PrefValue> get(std::string_view key) const;

  /// A write replaces the key whatever kind it held before.
  void setInt(std::string_view key, std::int32_t value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  void set(std::string_view key, const PrefValue& value);

  /// Commits the changed keys in one transaction; no change means no system call.
  void flush();
  /// Keys written since the last successful flush.
  [[nodiscard]] std::size_t pendingCount() const;
  /// False while the disk refuses writes (the values are then held in memory only).
  [[nodiscard]] bool persisting() const;

  /// Every key in ascending order (for `dump prefs`).
  void forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const;

  [[nodiscard]] const std::filesystem::path& file() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rw
