/*
 * Checks what feeds the run hash: sessions that differ only in their folder must hash alike, while
 * another preference value or one more log line must change the result. hashOf builds a whole
 * session for each comparison, and the last part keeps one session open to read the hashed text
 * itself.
 */
#include "app/run_hash.hpp"

#include <gtest/gtest.h>

#include <string>

#include "app/game_session.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

/// A session that never launched, with one preference and one log line naming its folder.
std::string hashOf(const std::filesystem::path& folder, int coins) {
  GameSession session(folder, 1);
  session.prefs().setInt("TotalCoins", coins);
  session.log().info("saved to " + (folder / "prefs.sqlite").string());
  return runHash(session, folder);
}

TEST(RunHashTest, CoversThePreferencesAndTheLogButNotTheRunsOwnFolder) {
  testing::TempDir one;
  testing::TempDir other;
  testing::TempDir third;
  const std::string hash = hashOf(one.path(), 10);
  EXPECT_EQ(hash.size(), 16U);
  EXPECT_EQ(hashOf(other.path(), 10), hash) << "only the folder differs";
  EXPECT_NE(hashOf(third.path(), 11), hash) << "a preference differs";

  testing::TempDir fresh;
  GameSession session(fresh.path(), 1);
  session.prefs().setInt("TotalCoins", 10);
  session.log().info("saved to " + (fresh.path() / "prefs.sqlite").string());
  // The text shows how the folder drops out: its path is replaced by DATA before hashing.
  const std::string material = runHashMaterial(session, fresh.path());
  EXPECT_NE(material.find("TotalCoins int 10\n"), std::string::npos) << material;
  EXPECT_NE(material.find("[info] saved to DATA/prefs.sqlite\n"), std::string::npos) << material;
  // Same coins and same log line as in hashOf, so the first hash must come back.
  EXPECT_EQ(runHash(session, fresh.path()), hash);
  session.log().warning("one line more");
  EXPECT_NE(runHash(session, fresh.path()), hash) << "a log line differs";
}

}  // namespace
}  // namespace ringway
