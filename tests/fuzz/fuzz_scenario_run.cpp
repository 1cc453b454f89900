// The scenario runner carrying out parsed scripts headless: every command against a real game
// session, on a scratch data folder. Scripts whose waits add up to more than a few seconds of
// game time are left out (each frame is a whole game frame), and so are `server` lines, so that
// no input ever reaches the network.
#include <ostream>
#include <streambuf>

#include "app/data_folder.hpp"
#include "app/scenario/parser.hpp"
#include "app/scenario/runner.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

constexpr int Fps = 10;
constexpr double MostGameSeconds = 6.0;

/// Frames the script could run at most, in seconds of game time.
double gameSeconds(const ringway::scenario::Script& script) {
  using ringway::scenario::CommandKind;
  double seconds = 0.0;
  for (const ringway::scenario::Command& command : script.commands) {
    switch (command.kind) {
      case CommandKind::Frames:
        seconds += static_cast<double>(command.frames) / Fps;
        break;
      case CommandKind::Wait:
        seconds += command.number;
        break;
      case CommandKind::Until:
        seconds += command.within;
        break;
      case CommandKind::Server:
        return MostGameSeconds + 1.0;
      default:
        seconds += 1.0 / Fps;
        break;
    }
  }
  return seconds;
}

class Discard : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ringway::fuzz::ScratchFolder folder("ringway-fuzz-scenario-run");
  const ringway::scenario::ParseResult parsed = ringway::scenario::parse(ringway::fuzz::asText(data, size));
  if (!parsed.ok() || gameSeconds(parsed.script) > MostGameSeconds) {
    return 0;
  }
  folder.empty();
  (void)ringway::DataFolder::prepare(folder.path());
  Discard discard;
  std::ostream out(&discard);
  ringway::scenario::ScenarioRunner runner(ringway::scenario::RunSettings{folder.path(), Fps, 0, {}}, out);
  (void)runner.run(parsed.script);
  return 0;
}
