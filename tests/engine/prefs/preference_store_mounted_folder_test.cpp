// The data folder on a read-only mount and on a disk that fills up, both made real with mounts in
// a mount namespace of the test's own (skipped where the machine refuses them).

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

namespace fs = std::filesystem;

// Small enough for the filler to use up quickly, with room for the store once the filler is gone.
constexpr std::size_t DiskBytes = std::size_t{1024} * 1024;
// Enough failing flushes to show that the error is logged once and not once per frame.
constexpr int FailingFrames = 50;
// Must outlast the store's wait between save attempts, or the flush after the sleep would not try
// again.
constexpr auto PastRetryInterval = std::chrono::milliseconds(1100);
// Part of the info message that the tests count to see that saving resumed once.
constexpr const char* SavedAgain = "saved to";

enum class Blocker { ReadOnlyMount, FullDisk };

// One start condition: what blocks the folder, and whether the saved values are in the database
// file or still in its journal.
struct BlockedAtStart {
  const char* name;
  Blocker blocker;
  /// The store was left by a killed process: its newest values are still in the journal.
  bool journalLeft;

  friend void PrintTo(const BlockedAtStart& value, std::ostream* out) { *out << value.name; }
};

class PrefsBlockedAtStartTest : public PrefsTest, public ::testing::WithParamInterface<BlockedAtStart> {};

// A game started while its folder refuses writes must still see its saved progress: starting from
// defaults would show a fresh player, and what it then saved (coins earned on top of zero) would
// overwrite the real values once the folder can be written again.
TEST_P(PrefsBlockedAtStartTest, SavedValuesStayReadableAndNewOnesAreSavedOnceWritesSucceed) {
  const BlockedAtStart param = GetParam();
  // The work runs in a child process so that its mounts do not touch the folders this process
  // sees. The result comes back as text, and empty text means that the checks held.
  const std::string report = runInChild([this, param] {
    ChildChecks check;
    const fs::path folder = dir_.path() / "data";
    const fs::path storeFile = folder / rw::PreferenceStore::FileName;
    const fs::path filler = folder / "filler";
    fs::create_directories(folder);
    // The namespace comes before any mount, because a mount made earlier would land in the one
    // shared with the rest of the machine.
    std::string failure = enterOwnMountNamespace();
    // The small disk has to be mounted before the store is written, since mounting over the folder
    // later would hide the files in it. The read-only mount waits until the values have been
    // saved.
    if (failure.empty() && param.blocker == Blocker::FullDisk) {
      failure = mountSmallDisk(folder, DiskBytes);
    }
    if (!failure.empty()) {
      return failure;
    }
    if (param.journalLeft) {
      const std::string saved = runInChild([&]() -> std::string {
        rw::Log log;
        auto* store = new rw::PreferenceStore(storeFile, log);
        store->setInt("coins", 500);
        store->setString("car", "roadster");
        store->flush();
        // Gone without closing, as if killed: the journal stays beside the file.
        _exit(store->persisting() ? 0 : 1);
      });
      // Without the journal file this case would repeat the ordinary one, so its presence is
      // checked first.
      check.expect(saved.empty() && fs::exists(storeFile.string() + "-wal"), "a journal is left behind");
    } else {
      // Closed normally at the end of this block, which saves the values without an explicit
      // flush.
      rw::PreferenceStore store(storeFile, log_);
      store.setInt("coins", 500);
      store.setString("car", "roadster");
    }

    failure = param.blocker == Blocker::FullDisk ? fillDisk(filler) : mountReadOnly(folder);
    if (!failure.empty()) {
      return failure;
    }
    {
      rw::PreferenceStore store(storeFile, log_);
      check.expect(store.getInt("coins") == 500 && store.getString("car") == "roadster",
                   "saved values read " + std::to_string(store.getInt("coins")) + " and '" +
                       store.getString("car") + "'");
      // Built on the value just read: 500 + 10 = 510 is expected after reopening. A store that had
      // started from defaults would save 10 instead.
      store.setInt("coins", store.getInt("coins") + 10);
      for (int frame = 0; frame < FailingFrames; ++frame) {
        store.setInt("frame", frame);
        store.flush();
      }
      check.expect(!store.persisting() && errors() == 1,
                   "one error after failing frames, got " + std::to_string(errors()));
      // The block is lifted while the store is still open, because the save made on closing is the
      // last chance for the waiting values.
      failure = param.blocker == Blocker::FullDisk ? std::string(fs::remove(filler) ? "" : "no filler")
                                                   : unmount(folder);
      check.expect(failure.empty(), failure);
      // Closing skips the retry wait.
    }
    check.expect(log_.count(rw::LogLevel::Info, SavedAgain) == 1, "an info line says they are saved");
    const rw::PreferenceStore reopened(storeFile, log_);
    // The last of the 50 frames wrote 49, so an older number would mean that a later value was
    // lost.
    check.expect(reopened.getInt("coins") == 510 && reopened.getString("car") == "roadster" &&
                     reopened.getInt("frame") == FailingFrames - 1,
                 "reopened store holds coins " + std::to_string(reopened.getInt("coins")));
    check.expect(errors() == 1, "no error on reopening");
    return check.report();
  });
  // A machine that refuses mounts skips the test; other text in the report falls through to the
  // comparison below and fails it.
  if (report.starts_with(MountsRefused)) {
    GTEST_SKIP() << report;
  }
  EXPECT_EQ(report, "");
}

// Both blockers are paired with both places the saved values can be in, the file and the journal.
INSTANTIATE_TEST_SUITE_P(
    Folders, PrefsBlockedAtStartTest,
    ::testing::Values(BlockedAtStart{"ReadOnlyMount", Blocker::ReadOnlyMount, false},
                      BlockedAtStart{"ReadOnlyMountWithJournal", Blocker::ReadOnlyMount, true},
                      BlockedAtStart{"FullDisk", Blocker::FullDisk, false},
                      BlockedAtStart{"FullDiskWithJournal", Blocker::FullDisk, true}),
    [](const ::testing::TestParamInfo<BlockedAtStart>& info) { return info.param.name; });

// Here the store is already open when the space runs out, and it recovers through a later flush
// rather than on closing.
TEST_F(PrefsTest, DiskFillingUpDuringPlayKeepsValuesAndSavesThemWhenSpaceReturns) {
  const std::string report = runInChild([this] {
    ChildChecks check;
    const fs::path folder = dir_.path() / "disk";
    const fs::path filler = folder / "filler";
    fs::create_directories(folder);
    std::string failure = enterOwnMountNamespace();
    if (failure.empty()) {
      failure = mountSmallDisk(folder, DiskBytes);
    }
    if (!failure.empty()) {
      return failure;
    }
    const fs::path storeFile = folder / rw::PreferenceStore::FileName;
    {
      rw::PreferenceStore store(storeFile, log_);
      // Saved while there is still room, so the disk fills under a store that already has its
      // file.
      store.setInt("before", 1);
      store.flush();
      check.expect(store.persisting() && errors() == 0, "store works before the disk fills");

      failure = fillDisk(filler);
      check.expect(failure.empty(), failure);
      // Several pages per frame, so the journal has to grow.
      for (int frame = 0; frame < FailingFrames; ++frame) {
        store.setInt("frame", frame);
        // Five keys are rewritten in turn with a letter that changes by frame. Together they hold
        // 100000 bytes, which fits the disk once the filler is gone.
        store.setString("text-" + std::to_string(frame % 5),
                        std::string(20000, static_cast<char>('a' + frame % 26)));
        store.flush();
      }
      check.expect(!store.persisting(), "store reports that it is not persisting");
      check.expect(errors() == 1, "exactly one error, got " + std::to_string(errors()));
      // Key text-4 was last written in frame 49, and 49 % 26 = 23 gives 'x'.
      check.expect(store.getInt("before") == 1 && store.getInt("frame") == FailingFrames - 1 &&
                       store.getString("text-4") == std::string(20000, static_cast<char>('a' + 49 % 26)),
                   "values are kept in memory");

      // Without this wait the flush could return before trying, and the check for no new error
      // would prove nothing.
      std::this_thread::sleep_for(PastRetryInterval);
      store.flush();
      check.expect(errors() == 1 && !store.persisting(), "a retry on a full disk fails without a new error");

      // The wait follows the removal so that the next flush is both due and able to succeed.
      fs::remove(filler);
      std::this_thread::sleep_for(PastRetryInterval);
      store.flush();
      check.expect(store.persisting() && store.pendingCount() == 0, "the next retry saves everything");
      check.expect(log_.count(rw::LogLevel::Info, SavedAgain) == 1, "an info line says they are saved");
    }
    const rw::PreferenceStore reopened(storeFile, log_);
    // Frames 45 to 49 hit the five text keys once each, so they give the last letter written to
    // each key, from 't' to 'x'.
    for (int frame = FailingFrames - 5; frame < FailingFrames; ++frame) {
      const std::string key = "text-" + std::to_string(frame % 5);
      check.expect(reopened.getString(key) == std::string(20000, static_cast<char>('a' + frame % 26)),
                   key + " is saved");
    }
    check.expect(reopened.getInt("frame") == FailingFrames - 1 && reopened.getInt("before") == 1,
                 "ints are saved");
    check.expect(errors() == 1, "no error on reopening");
    return check.report();
  });
  if (report.starts_with(MountsRefused)) {
    GTEST_SKIP() << report;
  }
  EXPECT_EQ(report, "");
}

}  // namespace
}  // namespace ringway::testing
