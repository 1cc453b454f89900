/*
 * Kills a child process with SIGKILL while it commits rounds of values, then checks that the
 * reported rounds can be read back and that no round is half written. The child sends a round's
 * number through a pipe once its flush has returned. The parent reads a set number of reports,
 * kills the child, waits for it to end and then opens the store itself.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <string>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

constexpr int KeysPerRound = 12;
constexpr std::int32_t MaxRounds = 100000;

std::string roundKey(std::int32_t round, int slot) {
  return "round-" + std::to_string(round) + "-" + std::to_string(slot);
}

/// Long enough that a round spans several pages, so a kill can land halfway through a commit.
std::string payload(std::int32_t round, int slot) {
  // The text depends on round and slot, so a value from another round is noticed: payload(2, 3) is
  // 300 times 'f' followed by 203.
  return std::string(300, static_cast<char>('a' + (round + slot) % 26)) + std::to_string(round * 100 + slot);
}

/// Child side: writes one round per frame and reports each round once its flush has returned.
[[noreturn]] void writeRoundsUntilKilled(const std::filesystem::path& file, int reportFd) {
  rw::Log log;
  rw::PreferenceStore store(file, log);
  for (std::int32_t round = 0; round < MaxRounds; ++round) {
    store.setInt("last-round", round);
    store.setFloat("progress", static_cast<float>(round) * 0.5F);
    store.setString("shared", payload(round, -1));
    for (int slot = 0; slot < KeysPerRound; ++slot) {
      store.setString(roundKey(round, slot), payload(round, slot));
    }
    store.flush();
    if (!store.persisting() || write(reportFd, &round, sizeof round) != sizeof round) {
      // _exit skips the destructors and the test framework's shutdown, which the fork copied from
      // the parent. A normal exit also makes the parent's check for SIGKILL fail.
      _exit(2);
    }
  }
  _exit(3);
}

class PrefsKillTest : public PrefsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PrefsKillTest, ReopenAfterSigkillHoldsEveryFlushedRound) {
  const int roundsBeforeKill = GetParam();
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(pipeFds[0]);
    writeRoundsUntilKilled(file(), pipeFds[1]);
  }
  // With the parent's copy of the write end closed, a child that dies early ends the read below
  // instead of leaving it waiting forever.
  close(pipeFds[1]);
  std::int32_t lastReported = -1;
  for (int reports = 0; reports < roundsBeforeKill; ++reports) {
    std::int32_t round = 0;
    if (read(pipeFds[0], &round, sizeof round) != sizeof round) {
      break;
    }
    lastReported = round;
  }
  kill(child, SIGKILL);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  close(pipeFds[0]);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child ended early, status " << status;
  // Rounds count from 0, so after 7 reports the last one is 6.
  ASSERT_EQ(lastReported, roundsBeforeKill - 1);

  auto store = open();
  EXPECT_EQ(errors() + warnings(), 0U);
  // The child may have committed a few rounds past its last report, but each one whole or not at all.
  const std::int32_t last = store->getInt("last-round");
  ASSERT_GE(last, lastReported);
  EXPECT_EQ(store->getFloat("progress"), static_cast<float>(last) * 0.5F);
  EXPECT_EQ(store->getString("shared"), payload(last, -1));
  for (std::int32_t round = 0; round <= last; ++round) {
    for (int slot = 0; slot < KeysPerRound; ++slot) {
      ASSERT_EQ(store->getString(roundKey(round, slot)), payload(round, slot)) << roundKey(round, slot);
    }
  }
  // The round number is flushed together with its keys, so a key of the next round would mean that
  // part of a commit got through.
  EXPECT_FALSE(store->hasKey(roundKey(last + 1, 0)));
}

INSTANTIATE_TEST_SUITE_P(KillPoints, PrefsKillTest, ::testing::Values(1, 2, 7, 40, 160),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "After" + std::to_string(info.param) + "Flushes";
                         });

}  // namespace
}  // namespace ringway::testing
