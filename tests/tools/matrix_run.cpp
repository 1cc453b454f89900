/*
 * Runs one case: seeds a data folder, starts a fault server and a game session that talks to it,
 * and steps frames in real time until the start-up is over and the expected lines are logged. It
 * then compares what was applied, logged and stored with what the case expects, keeping the first
 * problem found. The outcome travels between processes as a small text file, so its writer and
 * reader must keep the same field order.
 */
#include "tests/tools/matrix_run.hpp"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "app/game_session.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/tools/fault_server.hpp"

namespace ringway::tools {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One sixtieth of a second in two forms: the real time between frames, rounded to a microsecond,
// and the step handed to the game.
constexpr auto FramePeriod = std::chrono::microseconds(16667);
constexpr float FrameSeconds = 1.0F / 60.0F;
/// Past the downloads' 20 s timeout with room for the menu; a case that is not over by then failed.
constexpr auto CaseLimit = std::chrono::seconds(50);
/// Frames run after the start-up is over, so that anything it set off late is measured too.
constexpr int TailFrames = 30;
// The last part of paths::Settings; the seed is written under this name and the final copy is read
// back from it.
constexpr const char* LocalCopyName = "com.ringway.game.xml";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool logged(const rw::Log& log, const std::string& fragment) {
  return log.count(fragment) > 0;
}

// True for an empty list, so a case that expects no lines goes on to its tail frames soon after
// the start-up.
bool allLogged(const rw::Log& log, const std::vector<std::string>& fragments) {
  return std::all_of(fragments.begin(), fragments.end(),
                     [&log](const std::string& fragment) { return logged(log, fragment); });
}

/// The sample's own settings with a time gate of its own, so that what is applied tells this
/// copy from the served files.
std::string seededCopy(const std::string& served) {
  // Matches the element's exact text. If the sample spells it differently nothing is replaced,
  // which runCase notices by comparing the two texts.
  return replaceAll(served, "<AdShowDelay Value=\"60\"/>",
                    "<AdShowDelay Value=\"" + std::to_string(static_cast<int>(SeededShowDelay)) + "\"/>");
}

// The earliest problem stays, so a start-up that never ended is not hidden by the stale copy it
// leaves behind.
void firstProblem(CaseOutcome& outcome, const std::string& problem) {
  if (outcome.problem.empty()) {
    outcome.problem = problem;
  }
}

}  // namespace

CaseOutcome runCase(const MatrixCase& matrixCase, const fs::path& folder, const std::string& sampleBase,
                    const fs::path& work) {
  CaseOutcome outcome;
  const fs::path data = work / "data";
  std::error_code error;
  // A case that is run again uses the same folder and must not start from the copy its first run
  // left.
  fs::remove_all(data, error);
  fs::create_directories(data, error);

  FaultServer server(FaultServerSettings{folder, matrixCase.faults, sampleBase});
  // Taken through the server, not from the folder: addresses inside the text carry this run's
  // port, and the copy is later compared byte for byte.
  const std::string servedSettings = server.servedText(paths::Settings);
  const std::string seeded = seededCopy(servedSettings);
  if (servedSettings.empty() || seeded == servedSettings) {
    outcome.problem = "the sample settings file cannot be seeded";
    return outcome;
  }
  // The unnamed stream closes at the end of this statement, so the seed is complete on disk before
  // the session opens the folder.
  std::ofstream(data / LocalCopyName, std::ios::binary) << seeded;
  const std::string expectedCopy = matrixCase.copy == ExpectedCopy::Seeded ? seeded
                                   : matrixCase.copy == ExpectedCopy::ServedSettings
                                       ? servedSettings
                                       : server.servedText(paths::Fallback);

  const auto started = Clock::now();
  {
    // Frames here follow the wall clock, as on a device, so downloads must too.
    GameSession session(data, 0, server.base(), RunClock::Wall);
    std::ofstream gameLog(work / "game.log");
    // Each line names its frame, so that a long frame in the outcome can be matched to its lines.
    session.log().setEcho([&gameLog, &session](const rw::LogLine& line) {
      gameLog << "frame " << session.engine().frameCount()
              << (line.level == rw::LogLevel::Error ? " [error] " : " ") << line.text << '\n';
    });
    session.launch();
    bool startUpOver = false;
    // Stays -1 until the expected lines are in, is then set to TailFrames and counts down to 0,
    // which ends the loop.
    int tail = -1;
    auto next = Clock::now();
    while (tail != 0) {
      if (Clock::now() - started > CaseLimit) {
        outcome.problem = startUpOver ? "an expected line was never logged" : "the start-up never ended";
        break;
      }
      const auto before = Clock::now();
      // Held as a string of its own, since the frame may change the active scene.
      const std::string sceneBefore(session.engine().scenes().activeName());
      session.frame(FrameSeconds);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - before).count();
      ++outcome.frames;
      // A changed scene name marks a frame that built a scene; its time is kept apart and held to
      // a bound of its own.
      if (session.engine().scenes().activeName() != sceneBefore) {
        outcome.worstBuildFrameMs = std::max(outcome.worstBuildFrameMs, ms);
      } else if (ms > outcome.worstFrameMs) {
        outcome.worstFrameMs = ms;
        outcome.worstFrame = outcome.frames;
      }
      // At most one of these steps happens in a frame, so the log is first checked a frame after
      // the icon advertisement was shown.
      if (tail > 0) {
        --tail;
      } else if (!startUpOver && AdInitializer::initialized &&
                 session.engine().scenes().activeName() == scenes::MainMenu) {
        startUpOver = true;
        if (matrixCase.showsIcon) {
          AdInitializer::ShowIconAd(session.engine());
        }
      } else if (startUpOver && allLogged(session.log(), matrixCase.mustLog)) {
        tail = TailFrames;
      }
      // Real time between frames, as on a device; a late frame does not make the next ones hurry.
      next = std::max(next + FramePeriod, Clock::now());
      std::this_thread::sleep_until(next);
    }
    outcome.adsInitialised = AdInitializer::initialized;
    outcome.menuReached = session.engine().scenes().activeName() == scenes::MainMenu;
    outcome.appliedShowDelay = AdInitializer::AD_SHOW_DELAY;
    // Checked after the tail frames, so a forbidden line that was logged late counts too.
    const bool none = std::none_of(matrixCase.mustNotLog.begin(), matrixCase.mustNotLog.end(),
                                   [&session](const std::string& f) { return logged(session.log(), f); });
    outcome.logsHeld = allLogged(session.log(), matrixCase.mustLog) && none;
    if (!outcome.logsHeld) {
      firstProblem(outcome, none ? "an expected line is missing" : "a line that must not appear was logged");
    }
    // gameLog is declared after the session and so destroyed before it; with the echo still set, a
    // line logged while the session ends would go to a dead stream.
    session.log().setEcho({});
  }
  outcome.wallSeconds = std::chrono::duration<double>(Clock::now() - started).count();
  // Exact comparison works here because 45, 60 and 90 are whole numbers that a float holds
  // exactly.
  outcome.appliedHeld = outcome.appliedShowDelay == matrixCase.showDelay;
  if (!outcome.appliedHeld) {
    firstProblem(outcome, "the settings applied are not the expected ones");
  }
  outcome.copyHeld = readFile(data / LocalCopyName) == expectedCopy;
  if (!outcome.copyHeld) {
    firstProblem(outcome, "the local copy is not the last good one");
  }
  // The timing checks come last, so their text appears only when the checks before them held.
  if (outcome.worstFrameMs > FrameBoundMs) {
    firstProblem(outcome, "a frame took longer than the bound");
  }
  if (outcome.worstBuildFrameMs > SceneBuildBoundMs) {
    firstProblem(outcome, "a frame that built a scene took longer than its bound");
  }
  server.stop();
  std::ofstream requests(work / "requests.log");
  for (const std::string& line : server.requests()) {
    requests << line << '\n';
  }
  return outcome;
}

// The flags and figures share one line, and the problem has the next to itself because it contains
// spaces and may be empty.
void writeOutcome(const fs::path& file, const CaseOutcome& o) {
  std::ofstream out(file, std::ios::trunc);
  out << o.menuReached << ' ' << o.adsInitialised << ' ' << o.logsHeld << ' ' << o.copyHeld << ' '
      << o.appliedHeld << ' ' << o.appliedShowDelay << ' ' << o.worstFrameMs << ' ' << o.worstFrame << ' '
      << o.frames << ' ' << o.wallSeconds << ' ' << o.worstBuildFrameMs << '\n'
      << o.problem << '\n';
}

std::optional<CaseOutcome> readOutcome(const fs::path& file) {
  std::ifstream in(file);
  CaseOutcome o;
  in >> o.menuReached >> o.adsInitialised >> o.logsHeld >> o.copyHeld >> o.appliedHeld >>
      o.appliedShowDelay >> o.worstFrameMs >> o.worstFrame >> o.frames >> o.wallSeconds >>
      o.worstBuildFrameMs;
  // A missing or short file makes an extraction fail, and the failure lasts through the rest of
  // the chain, so one test covers all fields.
  if (!in) {
    return std::nullopt;
  }
  // Skips the newline left after the last number; without this, getline would stop at once and the
  // problem would read as empty.
  in.ignore(1);
  std::getline(in, o.problem);
  return o;
}

}  // namespace ringway::tools
