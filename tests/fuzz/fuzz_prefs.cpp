// The preference store's reading of its file. The input either is the file itself (when it
// starts like an SQLite database) or describes rows of a store table, with keys, kinds and
// values of any SQLite type. Whatever the file held, a store opened on it must take a new value,
// save it, and reopen with that value and every value it had read the first time.
#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr char SqliteHeader[] = "SQLite format 3";
constexpr const char* WrittenKey = "fuzz.written";
/// Rows past this many find nothing new in the reader (each row is read alone) and only slow the
/// run down, so a description stops there.
constexpr int MostRows = 48;

using Values = std::map<std::string, rw::PrefValue>;

/// Reads the row description front to back; past the end every read gives zeros.
class Bytes {
 public:
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  [[nodiscard]] bool empty() const { return next_ == size_; }
  std::uint8_t byte() { return empty() ? 0 : data_[next_++]; }
  std::uint64_t word() {
    std::uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
      value = (value << 8U) | byte();
    }
    return value;
  }
  std::string text() {
    const std::size_t length = byte() % 65;
    std::string value;
    while (value.size() < length && !empty()) {
      value.push_back(static_cast<char>(byte()));
    }
    return value;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t next_ = 0;
};

void bindAny(Bytes& input, sqlite3_stmt* statement, int column) {
  switch (input.byte() % 6) {
    case 0:
      sqlite3_bind_int64(statement, column, std::bit_cast<std::int64_t>(input.word()));
      break;
    case 1:
      sqlite3_bind_int64(statement, column, static_cast<std::int64_t>(input.byte() % 7) - 2);
      break;
    case 2:
      sqlite3_bind_double(statement, column, std::bit_cast<double>(input.word()));
      break;
    case 3: {
      const std::string text = input.text();
      sqlite3_bind_text(statement, column, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      break;
    }
    case 4: {
      const std::string bytes = input.text();
      sqlite3_bind_blob(statement, column, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
      break;
    }
    default:
      sqlite3_bind_null(statement, column);
      break;
  }
}

/// A store table holding the rows the input describes; rows SQLite refuses are left out.
void writeRows(Bytes& input, const std::filesystem::path& file) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK) {
    sqlite3_close(db);
    return;
  }
  // The description's file is written without a journal or a sync: it is the input, not the code
  // under test, and the store itself still syncs every commit it makes.
  sqlite3_exec(db,
               "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"
               "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value); BEGIN",
               nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1, &insert,
                     nullptr);
  for (int row = 0; insert != nullptr && !input.empty() && row < MostRows; ++row) {
    bindAny(input, insert, 1);
    bindAny(input, insert, 2);
    bindAny(input, insert, 3);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

Values valuesOf(const rw::PreferenceStore& store) {
  Values values;
  store.forEach([&](const std::string& key, const rw::PrefValue& value) { values.emplace(key, value); });
  return values;
}

[[noreturn]] void fault(const char* what, const rw::Log& log) {
  std::fprintf(stderr, "%s\n", what);
  for (const rw::LogLine& line : log.lines()) {
    std::fprintf(stderr, "  log: %s\n", line.text.c_str());
  }
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ringway::fuzz::ScratchFolder folder("ringway-fuzz-prefs");
  folder.empty();
  const std::filesystem::path file = folder.path() / "prefs.sqlite";
  if (size >= sizeof SqliteHeader && std::memcmp(data, SqliteHeader, sizeof SqliteHeader) == 0) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  } else {
    Bytes input(data, size);
    writeRows(input, file);
  }

  rw::Log log;
  Values first;
  {
    rw::PreferenceStore store(file, log);
    first = valuesOf(store);
    store.setString(WrittenKey, "saved");
    store.flush();
    if (!store.persisting()) {
      fault("a store in a writable folder could not save", log);
    }
  }
  first[WrittenKey] = rw::PrefValue{rw::PrefKind::String, 0, 0.0F, "saved"};
  const rw::PreferenceStore reopened(file, log);
  const Values second = valuesOf(reopened);
  if (second.size() != first.size()) {
    fault("the reopened store holds another set of keys", log);
  }
  for (const auto& [key, value] : first) {
    const auto found = second.find(key);
    // The same file rows read the same way, so even a NaN keeps its bits.
    if (found == second.end() || found->second.kind != value.kind ||
        found->second.intValue != value.intValue ||
        std::bit_cast<std::uint32_t>(found->second.floatValue) !=
            std::bit_cast<std::uint32_t>(value.floatValue) ||
        found->second.stringValue != value.stringValue) {
      fault("the reopened store lost or changed a value", log);
    }
  }
  return 0;
}
