/*
 * Puts damaged files where the store expects its database and checks that opening one moves it
 * aside under a numbered name, logs one error and carries on with an empty store. A writer
 * function makes each kind of damage, and the parameterised test runs it twice in the same folder
 * so that the numbering is covered too. The tests after it mark the border of damage: a stale
 * journal moves along with its file, while an empty file or unusable rows in a sound table give
 * warnings and leave the file in place.
 */
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

namespace fs = std::filesystem;

// The += of a path appends plain text without a separator, so "-wal" gives a sibling file rather
// than a child. The path is taken by value, which leaves the caller's unchanged.
fs::path withSuffix(fs::path file, const std::string& suffix) {
  file += suffix;
  return file;
}

// SQLite keeps its journal and index beside the database under these suffixes. Left behind, they
// would belong to the old file and could be applied to the next one. Removing a file that does not
// exist is no error, so this also works on an empty folder.
void removeStore(const fs::path& file) {
  for (const char* suffix : {"", "-wal", "-shm"}) {
    fs::remove(withSuffix(file, suffix));
  }
}

/// Runs SQL on a file with plain SQLite, as another program would have written it.
void runSql(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
      sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The message belongs to the connection, so it is copied before the close. SQLite can hand
    // back a handle even when opening fails, which is why this path closes it too; closing a null
    // handle does nothing.
    const std::string message = db != nullptr ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close(db);
    throw std::runtime_error("sqlite: " + message);
  }
  sqlite3_close(db);
}

void writeGarbage(const fs::path& file) {
  removeStore(file);
  std::string bytes;
  for (int i = 0; i < 8192; ++i) {
    // A fixed formula instead of random bytes gives the same file on each run; it starts with 13,
    // then 7932 % 251 = 151.
    bytes.push_back(static_cast<char>((i * 7919 + 13) % 251));
  }
  writeBytes(file, bytes);
}

/// A real store, cut short the way an interrupted copy leaves it.
void writeTruncatedStore(const fs::path& file) {
  removeStore(file);
  {
    // The inner block closes the store before the file is read, since rows could otherwise still
    // be in memory or in the journal.
    rw::Log log;
    rw::PreferenceStore store(file, log);
    for (int i = 0; i < 400; ++i) {
      store.setString("key-" + std::to_string(i), std::string(200, 'v'));
    }
  }
  const std::string bytes = readBytes(file);
  // Eight pages of 4096 bytes are 32768 bytes. The 400 values of 200 bytes come to 80000, so the
  // half that is cut off holds many pages of rows.
  if (bytes.size() < std::size_t{8} * 4096) {
    throw std::runtime_error("store too small to truncate meaningfully");
  }
  writeBytes(file, bytes.substr(0, bytes.size() / 2));
}

void writeTruncatedHeader(const fs::path& file) {
  removeStore(file);
  runSql(file, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
  // A SQLite header is 100 bytes long, so 60 bytes keep its opening signature but not the whole
  // header.
  writeBytes(file, readBytes(file).substr(0, 60));
}

void writeForeignTables(const fs::path& file) {
  removeStore(file);
  // This is a sound SQLite database, so opening it succeeds and only a look at its tables shows
  // that it is not a store.
  runSql(file, "CREATE TABLE scores(player TEXT, points INTEGER); INSERT INTO scores VALUES('ana', 12);");
}

void writePrefsTableOfAnotherLayout(const fs::path& file) {
  removeStore(file);
  // The table has the expected name but lacks the key, kind and value columns.
  runSql(file, "CREATE TABLE prefs(name TEXT, data BLOB); INSERT INTO prefs VALUES('volume', x'00');");
}

void writePrefsTableWithoutUniqueKey(const fs::path& file) {
  removeStore(file);
  // The columns have the right names, but nothing stops two rows from holding the same key.
  runSql(file, "CREATE TABLE prefs(key TEXT, kind INTEGER, value); INSERT INTO prefs VALUES('coins', 0, 5);");
}

/// A store whose header names a schema format beyond what any SQLite writes (header offset 44).
void writeUnknownSchemaFormat(const fs::path& file) {
  removeStore(file);
  runSql(file,
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES('coins', 0, 5);");
  std::string bytes = readBytes(file);
  // None of the four bytes is zero, so the C string is taken whole and the file keeps its length.
  bytes.replace(44, 4, "\x1f\x1f\x1f\xff");
  writeBytes(file, bytes);
}

/// A file the fuzzer found: its header makes SQLite answer "out of memory" for this file alone,
/// which the store once took for a passing shortage and retried forever.
void writeHeaderSqliteCallsOutOfMemory(const fs::path& file) {
  // Overwriting is needed for the second round, when the recovered store already sits at this path
  // and a plain copy would throw.
  fs::copy_file(
      fs::path(RINGWAY_SOURCE_DIR) / "tests/fuzz/corpus/fuzz_prefs/header_says_out_of_memory.sqlite", file,
      fs::copy_options::overwrite_existing);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  // GoogleTest finds this by its name and prints the case as a word instead of a dump of its
  // bytes.
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

class PrefsDamagedFileTest : public PrefsTest, public ::testing::WithParamInterface<DamageCase> {
 protected:
  /// Opens the damaged file and checks it went aside whole, then that the new store persists.
  void expectMovedAsideAndRecovered(int generation) {
    const fs::path aside = withSuffix(file(), ".corrupt-" + std::to_string(generation));
    // Read before opening, because opening moves the file away.
    const std::string damagedBytes = readBytes(file());
    // The log is shared by both rounds, so the second round starts with one error already counted
    // and the checks compare against this number.
    const std::size_t errorsBefore = errors();
    {
      auto store = open();
      EXPECT_EQ(errors(), errorsBefore + 1);
      EXPECT_EQ(log_.count(rw::LogLevel::Error, aside.filename().string()), 1U)
          << "error names the aside file";
      EXPECT_TRUE(store->persisting());
      EXPECT_EQ(store->get("coins"), std::nullopt) << "the store starts empty";
      store->setInt("generation", generation);
      store->flush();
      EXPECT_EQ(store->pendingCount(), 0U);
    }
    ASSERT_TRUE(fs::exists(aside));
    // Compared inside EXPECT_TRUE so that a failure does not print thousands of raw bytes.
    EXPECT_TRUE(readBytes(aside) == damagedBytes) << "the damaged file is kept exactly as it was";
    // A second open shows that the value reached the disk and that the replacement file is not
    // itself taken for damage.
    auto reopened = open();
    EXPECT_EQ(reopened->getInt("generation"), generation);
    EXPECT_EQ(errors(), errorsBefore + 1) << "the new store opens cleanly";
  }
};

TEST_P(PrefsDamagedFileTest, IsMovedAsideAndTheStoreStartsEmpty) {
  GetParam().damage(file());
  expectMovedAsideAndRecovered(1);
  // The second round damages the recovered store. It must go to .corrupt-2 and leave .corrupt-1
  // from the first round in place.
  GetParam().damage(file());
  expectMovedAsideAndRecovered(2);
  EXPECT_TRUE(fs::exists(withSuffix(file(), ".corrupt-1")));
}

// The last argument turns the case name into part of the test name, so names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Damage, PrefsDamagedFileTest,
    ::testing::Values(DamageCase{"Garbage", writeGarbage}, DamageCase{"TruncatedStore", writeTruncatedStore},
                      DamageCase{"TruncatedHeader", writeTruncatedHeader},
                      DamageCase{"ForeignTables", writeForeignTables},
                      DamageCase{"PrefsTableOfAnotherLayout", writePrefsTableOfAnotherLayout},
                      DamageCase{"PrefsTableWithoutUniqueKey", writePrefsTableWithoutUniqueKey},
                      DamageCase{"UnknownSchemaFormat", writeUnknownSchemaFormat},
                      DamageCase{"HeaderSqliteCallsOutOfMemory", writeHeaderSqliteCallsOutOfMemory}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return std::string(info.param.name); });

// A journal left at the old path would sit beside the new store and could be taken for its own, so
// both side files have to follow the damaged one.
TEST_F(PrefsTest, StaleJournalOfADamagedFileMovesAsideWithIt) {
  writeGarbage(file());
  writeBytes(withSuffix(file(), "-wal"), "stale journal");
  writeBytes(withSuffix(file(), "-shm"), "stale index");
  {
    auto store = open();
    EXPECT_EQ(errors(), 1U);
    store->setInt("fresh", 1);
  }
  const fs::path aside = withSuffix(file(), ".corrupt-1");
  EXPECT_EQ(readBytes(withSuffix(aside, "-wal")), "stale journal");
  // SQLite rebuilds the index file on open, so only its move is checked.
  EXPECT_TRUE(fs::exists(withSuffix(aside, "-shm")));
  EXPECT_EQ(open()->getInt("fresh"), 1);
  EXPECT_EQ(errors(), 1U);
}

// SQLite accepts a file of zero bytes as an empty database, so this opens without an error and the
// loss shows up as a warning alone.
TEST_F(PrefsTest, EmptyFileIsAnEmptyStoreNotDamage) {
  writeBytes(file(), "");
  {
    auto store = open();
    store->setInt("coins", 3);
  }
  // The player is told why the progress is gone, once; the store the game wrote is not empty.
  EXPECT_EQ(warnings(), 1U);
  EXPECT_EQ(log_.count(rw::LogLevel::Warning, "is empty (0 bytes); starting with empty preferences"), 1U);
  EXPECT_EQ(open()->getInt("coins"), 3);
  EXPECT_EQ(warnings(), 1U);
  EXPECT_EQ(errors(), 0U);
  EXPECT_FALSE(fs::exists(withSuffix(file(), ".corrupt-1")));
}

TEST_F(PrefsTest, RowsThatCannotBePreferencesAreSkippedWithAWarning) {
  // Three of the four rows are unusable: 4294967296 is 2^32 and does not fit a 32-bit int, kind 9
  // is not a known kind, and the last has text under the kind that the good row uses for an int.
  // Each costs one warning, and the good row is still read.
  runSql(file(),
         "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
         "INSERT INTO prefs VALUES('good', 0, 5), ('huge', 0, 4294967296), ('odd-kind', 9, 1),"
         "('text-as-int', 0, 'x');");
  auto store = open();
  EXPECT_EQ(store->getInt("good"), 5);
  EXPECT_FALSE(store->hasKey("huge"));
  EXPECT_FALSE(store->hasKey("odd-kind"));
  EXPECT_FALSE(store->hasKey("text-as-int"));
  EXPECT_EQ(warnings(), 3U);
  EXPECT_EQ(errors(), 0U);
  EXPECT_FALSE(fs::exists(withSuffix(file(), ".corrupt-1")));
}

}  // namespace
}  // namespace ringway::testing
