#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "app/scenario/script.hpp"

namespace rw {
class Engine;
class GameObject;
}  // namespace rw

namespace ringway {
class GameSession;
}

namespace ringway::scenario {

struct RunSettings {
  std::filesystem::path dataFolder;
  int fps = 60;
  std::uint64_t seed = 0;
  /// Gives each new session's engine the drawing of an offscreen run, so that `screenshot` works;
  /// empty for headless runs (which refuse `screenshot`). The error text when it cannot.
  std::function<std::optional<std::string>(rw::Engine&)> attachScreen{};
  /// `--ads-server`: the settings server's base address until a `server` line names another.
  std::string adsServer{};
  /// `--screenshot-dir`: where `screenshot` writes; absent: the data folder's `screenshots/`.
  std::optional<std::filesystem::path> screenshotFolder{};
};

/// `expect` and `until` lines that held and that failed; `stopped` when a failed `until` or a
/// command that could not be carried out ended the run early.
struct RunSummary {
  int passed = 0;
  int failed = 0;
  bool stopped = false;
  /// The run could not be carried out at all (a `fresh` refused on a folder that is not the
  /// game's): the file's fault, like a parse error, not a failed expectation.
  bool unusable = false;
  /// `runHash` of the last session, taken as the run ended; empty when no session was opened.
  std::string runHash;
  [[nodiscard]] bool ok() const { return failed == 0 && !stopped; }
};

/// Plays a parsed scenario against a headless game, frame by frame.
///
/// Every frame lasts exactly 1/fps seconds of unscaled time, so the same file, data folder,
/// seed and fps always give the same run. Failures are printed to `out` as
/// "FAIL line N: <line> — actual: <what was found>"; `dump` commands print there too.
class ScenarioRunner {
 public:
  friend struct ScenarioCommands;

  ScenarioRunner(RunSettings settings, std::ostream& out);
  ~ScenarioRunner();
  ScenarioRunner(const ScenarioRunner&) = delete;
  ScenarioRunner& operator=(const ScenarioRunner&) = delete;

  RunSummary run(const Script& script);

 private:
  /// False when the run cannot go on.
  bool execute(const Command& command);
  bool expectation(const Command& command);
  bool waitUntil(const Command& command);
  bool call(const Command& command);
  bool click(const Command& command);
  bool type(const Command& command);
  bool select(const Command& command);
  /// The object a control command names, or a printed failure.
  rw::GameObject* controlObject(const Command& command);
  bool setClock(const Command& command);
  void runFrames(std::int64_t count);
  /// Prints a failure; returns false so callers can `return fail(...)`.
  bool fail(const Command& command, const std::string& actual);
  /// The session, created (store opened, nothing launched) on first use.
  GameSession& session();
  /// The launched session, or a printed failure.
  GameSession* launchedSession(const Command& command);

  RunSettings settings_;
  std::ostream& out_;
  std::unique_ptr<GameSession> session_;
  RunSummary summary_;
  /// From the `server` command: the settings server's base address for this run.
  std::string adsServer_;
};

/// Whether a command of this kind can only run where the game draws (`screenshot`): read from the
/// runner's command table, which says what every command needs.
[[nodiscard]] bool commandNeedsDrawing(CommandKind kind);

/// Reads, checks and runs a scenario file; prints the summary line and returns the exit status
/// (0 all held, 1 something failed, 2 the file could not be run). Messages for a file that cannot
/// be run go to `err`.
int runScenarioFile(const std::filesystem::path& file, const RunSettings& settings, std::ostream& out,
                    std::ostream& err);
/// The same, handing back the run's summary (with its run hash); `summary` stays as it was when
/// the file could not be run.
int runScenarioFile(const std::filesystem::path& file, const RunSettings& settings, std::ostream& out,
                    std::ostream& err, RunSummary& summary);

}  // namespace ringway::scenario
