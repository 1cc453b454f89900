// Writes the step sequence into the preference store of a data folder, one step per engine
// frame, until it is killed. It opens the store and runs frames the way the game does, and after
// each frame reports on standard output the step that frame committed:
//
//   open <n>     the store was opened and holds steps 1..n; writing resumes at n + 1
//   commit <n>   the frame that wrote step n has ended and its flush succeeded
//   error <why>  something the crash test must treat as a failure; the writer then exits with 1
//
// Each line goes out in a single write(2), so a kill never leaves half a line in the pipe.

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/headless_platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/crash/write_sequence.hpp"

namespace {

constexpr std::int32_t MaxSteps = 50'000'000;
constexpr float FrameSeconds = 1.0F / 60.0F;

bool report(const std::string& line) {
  const std::string text = line + "\n";
  return write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

[[noreturn]] void fail(const std::string& why) {
  report("error " + why);
  _exit(1);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    fail("usage: prefs_writer DATA_FOLDER");
  }
  const std::filesystem::path dataFolder = argv[1];
  rw::Log log;
  rw::HeadlessPlatform platform(dataFolder);
  rw::PreferenceStore store(dataFolder / rw::PreferenceStore::FileName, log);
  rw::Engine engine(platform, store, log);
  if (!log.lines().empty()) {
    fail("opening the store logged: " + log.lines().front().text);
  }
  const std::int32_t resumed = store.getInt(ringway::crash::StepKey);
  if (const std::string difference = ringway::crash::compareWithSteps(store, resumed); !difference.empty()) {
    fail("the store does not hold steps 1.." + std::to_string(resumed) + ": " + difference);
  }
  if (!report("open " + std::to_string(resumed))) {
    _exit(1);
  }
  for (std::int32_t step = resumed + 1; step < MaxSteps; ++step) {
    ringway::crash::writeStep(engine.prefs(), step);
    engine.tick(FrameSeconds);
    if (!store.persisting() || store.pendingCount() != 0) {
      fail("the flush of step " + std::to_string(step) + " did not commit");
    }
    if (!report("commit " + std::to_string(step))) {
      _exit(1);
    }
  }
  fail("ran out of steps without being killed");
}
