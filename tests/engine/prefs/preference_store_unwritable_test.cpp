/*
 * Stops the store from saving through a file size limit, a parent path that is a plain file, and a
 * folder without write permission. In each case the values must stay readable in memory, many
 * failing frames must log a single error, and everything must reach the disk after the block is
 * lifted. Saving resumes either on a flush after the retry interval or when the store is closed,
 * so tests that rely on closing lift the block while the store is still open.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

namespace fs = std::filesystem;

/// Just past the store's retry interval: real time, so spent in as few tests as possible.
constexpr auto PastRetryInterval = std::chrono::milliseconds(1100);
constexpr int FailingFrames = 50;

constexpr const char* SavedAgain = "saved to";

// Changes the soft limit and keeps the hard one that getrlimit read, because an unprivileged
// process can't raise a lowered hard limit again.
void setFileSizeLimit(rlim_t limit) {
  rlimit value{};
  getrlimit(RLIMIT_FSIZE, &value);
  value.rlim_cur = limit;
  setrlimit(RLIMIT_FSIZE, &value);
}

TEST_F(PrefsTest, FullDiskKeepsValuesInMemoryAndSavesThemOnceWritesSucceedAgain) {
  // The size limit and the ignored signal hold for a whole process, so they are set in a child
  // where they can't disturb other tests.
  const std::string report = runInChild([this] {
    ChildChecks check;
    // With the signal ignored, a write past the limit fails with EFBIG, as on a full disk.
    signal(SIGXFSZ, SIG_IGN);
    rw::PreferenceStore store(file(), log_);
    store.setInt("before", 1);
    store.flush();
    check.expect(store.persisting() && errors() == 0, "store works before the disk fills");

    // With a limit of 0 no write to a regular file can succeed, while the file on disk still says
    // that "before" is 1.
    setFileSizeLimit(0);
    store.setInt("before", 2);
    store.setString("during", std::string(20000, 'd'));
    for (int frame = 0; frame < FailingFrames; ++frame) {
      store.setInt("frame", frame);
      store.flush();
    }
    check.expect(!store.persisting(), "store reports that it is not persisting");
    check.expect(errors() == 1, "exactly one error, got " + std::to_string(errors()));
    check.expect(store.getInt("before") == 2 && store.getInt("frame") == FailingFrames - 1 &&
                     store.getString("during").size() == 20000,
                 "values are kept in memory");
    // The keys are "before", "during" and "frame"; the 50 writes to "frame" count as one.
    check.expect(store.pendingCount() == 3, "three keys wait, got " + std::to_string(store.pendingCount()));

    std::this_thread::sleep_for(PastRetryInterval);
    store.flush();
    check.expect(errors() == 1, "a retry that fails again logs nothing new");

    setFileSizeLimit(RLIM_INFINITY);
    std::this_thread::sleep_for(PastRetryInterval);
    store.flush();
    check.expect(store.persisting() && store.pendingCount() == 0, "the next retry saves everything");
    check.expect(log_.count(rw::LogLevel::Info, SavedAgain) == 1, "an info line says the values are saved");
    check.expect(errors() == 1, "no further errors");
    return check.report();
  });
  EXPECT_EQ(report, "");

  auto store = open();
  EXPECT_EQ(store->getInt("before"), 2);
  EXPECT_EQ(store->getInt("frame"), FailingFrames - 1);
  EXPECT_EQ(store->getString("during"), std::string(20000, 'd'));
  // The error was logged in the child's copy of the log, so the count here starts at zero.
  EXPECT_EQ(errors(), 0U);
}

TEST_F(PrefsTest, ParentPathThatIsAFileKeepsValuesInMemoryUntilTheFolderCanBeMade) {
  // A plain file where the folder should be blocks its creation for root too, which permission
  // bits would not.
  const fs::path blocker = dir_.path() / "data";
  writeBytes(blocker, "not a folder");
  const fs::path storeFile = blocker / rw::PreferenceStore::FileName;
  {
    rw::PreferenceStore store(storeFile, log_);
    // The error comes from opening, before a value is set; the failing frames below must not add
    // another.
    EXPECT_EQ(errors(), 1U);
    EXPECT_FALSE(store.persisting());
    store.setInt("coins", 40);
    store.setString("car", "roadster");
    for (int frame = 0; frame < FailingFrames; ++frame) {
      store.setInt("frame", frame);
      store.flush();
    }
    std::this_thread::sleep_for(PastRetryInterval);
    store.flush();
    EXPECT_EQ(errors(), 1U) << "one error however many frames fail";
    EXPECT_FALSE(store.persisting());
    EXPECT_EQ(store.getInt("coins"), 40);
    EXPECT_EQ(store.pendingCount(), 3U);

    // Removes the obstacle but does not make the folder, so the store has to create it while
    // closing.
    fs::remove(blocker);
    // Closing skips the retry wait, so the last chance to save is taken at once.
  }
  EXPECT_EQ(log_.count(rw::LogLevel::Info, SavedAgain), 1U);
  rw::PreferenceStore reopened(storeFile, log_);
  EXPECT_EQ(reopened.getInt("coins"), 40);
  EXPECT_EQ(reopened.getString("car"), "roadster");
  EXPECT_EQ(reopened.getInt("frame"), FailingFrames - 1);
  EXPECT_EQ(errors(), 1U);
}

TEST_F(PrefsTest, ReadOnlyFolderKeepsValuesInMemoryAndMergesThemWithTheFileLater) {
  {
    auto store = open();
    // Saved before the folder is locked: one key that must survive untouched and one that a newer
    // value must replace.
    store->setInt("saved-earlier", 7);
    store->setInt("overwritten", 1);
  }
  // Root normally ignores permission bits, and then the folder would stay writable and the test
  // would show nothing.
  const PermissionBitsBindRoot bitsBind;
  if (!bitsBind.binds()) {
    GTEST_SKIP() << "cannot drop root's permission overrides";
  }
  // Read and execute allow the file to be found and opened, but nothing can be created, renamed or
  // removed in the folder.
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    auto store = open();
    EXPECT_EQ(errors(), 1U);
    EXPECT_FALSE(store->persisting());
    EXPECT_EQ(store->getInt("saved-earlier"), 7) << "what the file holds can still be read";
    store->setInt("overwritten", 2);
    store->setInt("new", 3);
    for (int frame = 0; frame < FailingFrames; ++frame) {
      // Nothing new is set in this loop; the two waiting values are what keep the flushes failing.
      store->flush();
    }
    EXPECT_EQ(errors(), 1U);
    EXPECT_EQ(store->getInt("new"), 3);
    // Restored before the store closes, so that its final save can succeed.
    fs::permissions(dir_.path(), fs::perms::owner_all);
  }
  EXPECT_EQ(log_.count(rw::LogLevel::Info, SavedAgain), 1U);
  auto reopened = open();
  EXPECT_EQ(reopened->getInt("saved-earlier"), 7);
  EXPECT_EQ(reopened->getInt("overwritten"), 2);
  EXPECT_EQ(reopened->getInt("new"), 3);
}

// Moving a damaged file aside needs write permission on its folder, so two troubles meet here and
// must still give one error.
TEST_F(PrefsTest, DamagedFileInAReadOnlyFolderLogsOneError) {
  writeBytes(file(), std::string(4096, 'x'));
  const PermissionBitsBindRoot bitsBind;
  if (!bitsBind.binds()) {
    GTEST_SKIP() << "cannot drop root's permission overrides";
  }
  fs::permissions(dir_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    auto store = open();
    store->setInt("coins", 5);
    for (int frame = 0; frame < FailingFrames; ++frame) {
      store->flush();
    }
    EXPECT_EQ(errors(), 1U);
    EXPECT_FALSE(store->persisting());
    fs::permissions(dir_.path(), fs::perms::owner_all);
  }
  // The move becomes possible when the permissions return just before closing, so closing both
  // sets the damaged file aside and saves the coins.
  EXPECT_TRUE(fs::exists(dir_.path() / "prefs.sqlite.corrupt-1"));
  EXPECT_EQ(open()->getInt("coins"), 5);
}

}  // namespace
}  // namespace ringway::testing
