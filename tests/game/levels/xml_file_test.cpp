/*
 * Exercises file replacement and the clean-up of temporary files left behind by processes that
 * have ended. Temporary names end in a process id, so the tests need one id that is dead and one
 * that is alive. Links to a precious file show that neither writing nor cleaning up reaches
 * through a link.
 */
#include "game/levels/xml_file.hpp"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/temp_dir.hpp"

namespace ringway {
namespace {

std::string readText(const std::filesystem::path& path) {
  // A file that cannot be opened yields an empty string.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& path, const std::string& text) {
  // The temporary stream closes at the end of the statement, so the text can be read back at once.
  std::ofstream(path, std::ios::binary) << text;
}

/// The id of a process that has ended and been reaped.
long endedProcess() {
  // The child leaves through _exit, which skips the test program's exit handlers. Waiting for it
  // matters, since an unreaped child would still count as an existing process.
  const pid_t child = ::fork();
  if (child == 0) {
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST(XmlFileTest, ALinkPlantedUnderTheTemporaryNameDoesNotRedirectTheWrite) {
  testing::TempDir dir;
  const auto path = dir.path() / "com.ringway.game.xml";
  const auto target = dir.path() / "precious.txt";
  writeText(path, "old");
  writeText(target, "keep me");
  std::filesystem::create_symlink(target, replacementPath(path));

  ASSERT_FALSE(replaceFileAtomically(path, "new"));
  EXPECT_EQ(readText(target), "keep me");
  EXPECT_EQ(readText(path), "new");
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  // symlink_status examines the name itself, so a link left there would be noticed.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(replacementPath(path))));
}

TEST(XmlFileTest, LeftoversOfEndedProcessesAreRemovedAndOthersKept) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() / "levels");
  const std::string ended = std::to_string(endedProcess());
  // The parent of the test process serves as the running owner.
  const std::string running = std::to_string(::getppid());
  const auto target = dir.path() / "precious.txt";
  writeText(target, "keep me");
  writeText(dir.path() / ("com.ringway.game.xml.tmp-" + ended), "half");
  writeText(dir.path() / "levels" / ("levels.xml.tmp-" + ended), "half");
  std::filesystem::create_symlink(target, dir.path() / ("planted.xml.tmp-" + ended));
  const std::filesystem::path kept[] = {
      dir.path() / ("other.xml.tmp-" + running),  // a game still running owns it
      dir.path() / "notes.tmp-x",                 // not a replacement's name
      dir.path() / ".tmp-12",                     // no file before the mark
      dir.path() / ("photo.png.tmp-" + ended),    // not one of the game's XML files
  };
  for (const auto& path : kept) {
    writeText(path, "x");
  }
  std::filesystem::create_directory(dir.path() / ("folder.tmp-" + ended));

  // The three are both half-written files, one of them in a subfolder, and the planted link.
  EXPECT_EQ(removeStaleReplacements(dir.path()), 3);
  EXPECT_EQ(readText(target), "keep me");
  for (const auto& path : kept) {
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / ("folder.tmp-" + ended)));
}

}  // namespace
}  // namespace ringway
