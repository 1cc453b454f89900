// A golden run: the same scenario, with downloads from a loopback server and three levels
// driven by the autopilot, gives the same preferences and the same log every time, on a quiet
// machine and on a busy one, and so the same run hash. Downloads complete at a fixed run time after they were
// asked for (the runner waits for late bytes), so how fast the machine is cannot change what the game sees.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/scenario/runner.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/tools/fault_server.hpp"

namespace ringway::testing {
namespace {

/// Keeps every core busy while it lives, as other programs on a loaded machine would.
class BusyMachine {
 public:
  BusyMachine() {
    const unsigned count = std::max(2U, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < count; ++i) {
      threads_.emplace_back([this] {
        volatile unsigned long spin = 0;
        while (!stop_.load(std::memory_order_relaxed)) {
          spin = spin + 1;
        }
      });
    }
  }
  ~BusyMachine() {
    stop_ = true;
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }
  BusyMachine(const BusyMachine&) = delete;
  BusyMachine& operator=(const BusyMachine&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

std::string playLevel(int level) {
  // The level-complete screen before stops time, and time scale lasts across scenes.
  return "timescale 1\nprefs SelectedLevel " + std::to_string(level) +
         "\nlaunch GamePlay\nframes 2\nautopilot on\n"
         "until active GameCompleteScreen within 330\n";
}

class GoldenRunTest : public ::testing::Test {
 protected:
  GoldenRunTest() {
    tools::FaultServerSettings settings;
    settings.folder = std::filesystem::path(RINGWAY_SOURCE_DIR) / "server";
    settings.rewriteFrom = "http://127.0.0.1:8765/";
    server_ = std::make_unique<tools::FaultServer>(settings);
  }

  /// Plays the scenario in a fresh data folder and returns what it printed: its dumps of the
  /// preferences and the log, and its summary. `lastHash_` receives the run hash.
  std::string play(const std::string& name) {
    std::ostringstream script;
    // The date clock is set, so that dates stored by the run do not follow the wall clock.
    script << "fresh\nserver \"" << server_->base() << "\"\nclock \"2026-12-01 10:00:00\"\nlaunch\n"
           << "until log \"All Ads Are Loaded\" within 600\n"
           << "until scene MainMenu within 60\n"
           << "prefs TotalLevels 50\nprefs UnlockedLevelsCount 3\n"
           << playLevel(0) << playLevel(1) << playLevel(2) << "dump prefs\ndump log\n";
    const std::filesystem::path file = data_.path() / (name + ".scn");
    std::ofstream(file) << script.str();
    std::ostringstream out;
    std::ostringstream err;
    scenario::RunSummary summary;
    const int status = scenario::runScenarioFile(file, scenario::RunSettings{data_.path() / name, 60, 7, {}},
                                                 out, err, summary);
    lastHash_ = summary.runHash;
    EXPECT_EQ(status, 0) << out.str() << err.str();
    // The run's own folder is named in the log; it is the one thing allowed to differ.
    std::string printed = out.str();
    const std::string folder = (data_.path() / name).string();
    for (std::size_t at = printed.find(folder); at != std::string::npos; at = printed.find(folder, at)) {
      printed.replace(at, folder.size(), "DATA");
    }
    return printed;
  }

  TempDir data_;
  std::unique_ptr<tools::FaultServer> server_;
  std::string lastHash_;
};

TEST_F(GoldenRunTest, TheSameScenarioGivesTheSamePrefsAndLogOnAQuietAndABusyMachine) {
  const std::string golden = play("quiet-1");
  const std::string goldenHash = lastHash_;
  ASSERT_NE(golden.find("All Ads Are Loaded"), std::string::npos) << golden;
  ASSERT_NE(golden.find("UnlockedLevelsCount int 4"), std::string::npos) << golden;
  ASSERT_EQ(goldenHash.size(), 16U) << goldenHash;
  EXPECT_EQ(play("quiet-2"), golden);
  EXPECT_EQ(lastHash_, goldenHash) << "each run has its own data folder; the hash must not see it";
  {
    const BusyMachine busy;
    EXPECT_EQ(play("busy-1"), golden);
    EXPECT_EQ(lastHash_, goldenHash);
    EXPECT_EQ(play("busy-2"), golden);
    EXPECT_EQ(lastHash_, goldenHash);
  }
}

}  // namespace
}  // namespace ringway::testing
