#include "engine/prefs/preference_store.hpp"

#include <algorithm>
#include <bit>
#include <chrono>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/prefs_database.hpp"

namespace rw {
namespace {

/// Hash that lets the map be searched with a string_view without building a string.
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

struct Entry {
  PrefValue value;
  /// Whether the key is already in `dirtyKeys`; keeps the list free of repeats.
  bool dirty = false;
};

using Clock = std::chrono::steady_clock;
/// While the disk refuses writes, a retry each frame would only repeat the failure.
constexpr auto RetryInterval = std::chrono::seconds(1);

/// Whether writing `next` over `held` changes nothing. Floats compare by bit pattern: with `==`,
/// -0.0 written over 0.0 would be dropped, and a NaN would never equal itself, so rewriting the same
/// NaN every frame would cost a commit every frame.
bool sameValue(const PrefValue& held, const PrefValue& next) {
  if (held.kind != next.kind) {
    return false;
  }
  switch (next.kind) {
    case PrefKind::Int:
      return held.intValue == next.intValue;
    case PrefKind::Float:
      return std::bit_cast<std::uint32_t>(held.floatValue) == std::bit_cast<std::uint32_t>(next.floatValue);
    case PrefKind::String:
      return held.stringValue == next.stringValue;
  }
  return false;
}

/// First free "<file>.corrupt-<n>" name.
std::filesystem::path asideName(const std::filesystem::path& file) {
  std::error_code error;
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = file;
    candidate += ".corrupt-" + std::to_string(n);
    if (!std::filesystem::exists(candidate, error)) {
      return candidate;
    }
  }
}

}  // namespace

struct PreferenceStore::Impl {
  std::filesystem::path file;
  Log& log;
  prefs::PrefsDatabase database;
  std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> entries;
  std::vector<std::string> dirtyKeys;
  bool failing = false;
  /// Whether `entries` has taken in what the file held (written since or not).
  bool fileRead = false;
  Clock::time_point nextAttempt{};

  Impl(std::filesystem::path path, Log& target) : file(std::move(path)), log(target) {}

  void markDirty(std::string_view key, Entry& entry) {
    if (!entry.dirty) {
      entry.dirty = true;
      dirtyKeys.emplace_back(key);
    }
  }

  void write(std::string_view key, PrefValue value) {
    auto found = entries.find(key);
    if (found == entries.end()) {
      found = entries.emplace(std::string(key), Entry{std::move(value), false}).first;
      markDirty(key, found->second);
      return;
    }
    if (sameValue(found->second.value, value)) {
      return;
    }
    found->second.value = std::move(value);
    markDirty(key, found->second);
  }

  /// Opens the file; a damaged one is moved aside and replaced by an empty store.
  bool open() {
    if (!fileRead) {
      reportEmptyFile();
    }
    prefs::OpenResult result = database.open(file);
    if (result.status == prefs::OpenStatus::NotAStore) {
      if (!moveAside(result.reason)) {
        return false;
      }
      result = database.open(file);
    }
    if (result.status != prefs::OpenStatus::Ready) {
      reportFailure(result.reason);
      if (!fileRead && result.status == prefs::OpenStatus::Unavailable) {
        // The game must see its saved values while they cannot be written: starting from the
        // defaults would show a fresh player, and what it wrote on top of those (coins earned on
        // zero) would overwrite the saved values once the file can be written again.
        if (prefs::OpenResult readable = database.read(file); readable.status == prefs::OpenStatus::Ready) {
          adopt(readable);
        }
      }
      return false;
    }
    adopt(result);
    return true;
  }

  /// Takes in what the file holds. Values written since the file could last be saved are newer
  /// than the file and stay; every other value is the file's.
  void adopt(prefs::OpenResult& result) {
    if (!fileRead) {
      for (const prefs::SkippedPref& skipped : result.skipped) {
        log.warning("Preference '" + skipped.key + "' in " + file.string() +
                    " was ignored: " + skipped.reason);
      }
    }
    fileRead = true;
    for (prefs::StoredPref& row : result.rows) {
      if (auto found = entries.find(row.key); found == entries.end()) {
        entries.emplace(std::move(row.key), Entry{std::move(row.value), false});
      } else if (!found->second.dirty) {
        found->second.value = std::move(row.value);
      }
    }
  }

  /// SQLite takes a file of no bytes for a new store. A store the game wrote is never empty, so
  /// such a file is a saved game that was lost (cut short by a full disk or a damaged copy): the
  /// player should be told why the progress is gone.
  void reportEmptyFile() const {
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error) && std::filesystem::file_size(file, error) == 0 &&
        !error) {
      log.warning("Preferences file " + file.string() +
                  " is empty (0 bytes); starting with empty preferences");
    }
  }

  /// False when the file cannot be moved: that is reported like any other unwritable folder, so
  /// that the retry each second does not log it again.
  bool moveAside(const std::string& reason) {
    const std::filesystem::path aside = asideName(file);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
      reportFailure("the file is damaged (" + reason + ") and cannot be moved aside (" + error.message() +
                    ")");
      return false;
    }
    // A journal left beside the damaged file belongs to it, not to the new store.
    for (const char* suffix : {"-wal", "-shm"}) {
      std::filesystem::path companion = file;
      companion += suffix;
      if (std::filesystem::exists(companion, error)) {
        std::filesystem::path companionAside = aside;
        companionAside += suffix;
        std::filesystem::rename(companion, companionAside, error);
      }
    }
    log.error("Preferences file " + file.string() + " is damaged (" + reason + "); moved it to " +
              aside.string() + " and started with empty preferences");
    return true;
  }

  void reportFailure(const std::string& reason) {
    if (!failing) {
      log.error("Preferences cannot be saved to " + file.string() + ": " + reason +
                "; keeping them in memory and retrying");
    }
    failing = true;
    nextAttempt = Clock::now() + RetryInterval;
  }

  void flush() {
    if (dirtyKeys.empty()) {
      return;
    }
    if (failing && Clock::now() < nextAttempt) {
      return;
    }
    if (!database.isOpen() && !open()) {
      return;
    }
    if (!commitDirty()) {
      database.rollback();
      reportFailure(database.lastError());
      // A connection that failed mid-write is reopened on the next attempt.
      database.close();
      return;
    }
    for (const std::string& key : dirtyKeys) {
      if (auto found = entries.find(key); found != entries.end()) {
        found->second.dirty = false;
      }
    }
    dirtyKeys.clear();
    if (failing) {
      failing = false;
      log.info("Preferences are saved to " + file.string() + " again");
    }
  }

  bool commitDirty() {
    if (!database.begin()) {
      return false;
    }
    for (const std::string& key : dirtyKeys) {
      const auto found = entries.find(key);
      if (found != entries.end() && !database.put(key, found->second.value)) {
        return false;
      }
    }
    return database.commit();
  }
};

PreferenceStore::PreferenceStore(std::filesystem::path file, Log& log)
    : impl_(std::make_unique<Impl>(std::move(file), log)) {
  impl_->open();
}

PreferenceStore::~PreferenceStore() {
  // Skip the retry wait: this is the last chance to save.
  impl_->nextAttempt = Clock::time_point{};
  impl_->flush();
}

std::int32_t PreferenceStore::getInt(std::string_view key) const {
  const auto found = impl_->entries.find(key);
  return found != impl_->entries.end() && found->second.value.kind == PrefKind::Int
             ? found->second.value.intValue
             : 0;
}

float PreferenceStore::getFloat(std::string_view key) const {
  const auto found = impl_->entries.find(key);
  return found != impl_->entries.end() && found->second.value.kind == PrefKind::Float
             ? found->second.value.floatValue
             : 0.0F;
}

std::string PreferenceStore::getString(std::string_view key) const {
  const auto found = impl_->entries.find(key);
  return found != impl_->entries.end() && found->second.value.kind == PrefKind::String
             ? found->second.value.stringValue
             : std::string();
}

bool PreferenceStore::hasKey(std::string_view key) const {
  return impl_->entries.contains(key);
}

std::optional<PrefValue> PreferenceStore::get(std::string_view key) const {
  const auto found = impl_->entries.find(key);
  if (found == impl_->entries.end()) {
    return std::nullopt;
  }
  return found->second.value;
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) {
  impl_->write(key, PrefValue{PrefKind::Int, value, 0.0F, {}});
}

void PreferenceStore::setFloat(std::string_view key, float value) {
  impl_->write(key, PrefValue{PrefKind::Float, 0, value, {}});
}

void PreferenceStore::setString(std::string_view key, std::string_view value) {
  impl_->write(key, PrefValue{PrefKind::String, 0, 0.0F, std::string(value)});
}

void PreferenceStore::set(std::string_view key, const PrefValue& value) {
  PrefValue normalized;
  normalized.kind = value.kind;
  switch (value.kind) {
    case PrefKind::Int:
      normalized.intValue = value.intValue;
      break;
    case PrefKind::Float:
      normalized.floatValue = value.floatValue;
      break;
    case PrefKind::String:
      normalized.stringValue = value.stringValue;
      break;
  }
  impl_->write(key, std::move(normalized));
}

void PreferenceStore::flush() {
  impl_->flush();
}

std::size_t PreferenceStore::pendingCount() const {
  return impl_->dirtyKeys.size();
}

bool PreferenceStore::persisting() const {
  return !impl_->failing;
}

void PreferenceStore::forEach(const std::function<void(const std::string&, const PrefValue&)>& visit) const {
  std::vector<const std::pair<const std::string, Entry>*> sorted;
  sorted.reserve(impl_->entries.size());
  for (const auto& entry : impl_->entries) {
    sorted.push_back(&entry);
  }
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  for (const auto* entry : sorted) {
    visit(entry->first, entry->second.value);
  }
}

const std::filesystem::path& PreferenceStore::file() const {
  return impl_->file;
}

}  // namespace rw
