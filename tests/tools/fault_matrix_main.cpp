// ringway_fault_matrix: the game's start-up against a loopback server that answers each of its
// requests with each fault in turn. Every case runs in a process of its own (the framework's
// state is per process), several at once; the table shows, per case, whether the menu was
// reached, the advertisement networks came up, the failure was logged as expected, the local
// settings copy is still the last good one and the right settings are applied, and the longest
// frame of the run.
//
// Frames are timed on the wall clock, which a loaded machine can stretch: a case that held in
// every other way but had a frame over the bound runs once more, and fails only if the frame
// bound is broken again (a frame held up by the network is held up every time). The table
// names such cases with the first run's figure.
//
//   ringway_fault_matrix --folder DIR --sample-base URL --work DIR [--jobs N] [--only TEXT]
//                        [--skip TEXT]   (cases whose name contains TEXT, or all but those)
//   ringway_fault_matrix --folder DIR --sample-base URL --work DIR --case INDEX   (one case)
#include <cstdio>
#include <deque>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/child_process.hpp"
#include "tests/tools/matrix_cases.hpp"
#include "tests/tools/matrix_run.hpp"

namespace {

namespace fs = std::filesystem;
using ringway::tools::CaseOutcome;
using ringway::tools::ChildProcess;
using ringway::tools::MatrixCase;

constexpr auto ChildLimit = std::chrono::seconds(90);
constexpr int DefaultJobs = 4;

struct Running {
  std::size_t index;
  bool again;
  std::unique_ptr<ChildProcess> process;
  std::chrono::steady_clock::time_point started;
};

fs::path caseFolder(const fs::path& work, std::size_t index) {
  return work / ("case-" + std::to_string(index));
}

const char* mark(bool held) {
  return held ? "ok" : "NO";
}

void printTable(const std::vector<MatrixCase>& cases, const std::map<std::size_t, CaseOutcome>& outcomes,
                const std::map<std::size_t, double>& firstRuns) {
  std::cout << std::left << std::setw(36) << "case" << std::setw(6) << "menu" << std::setw(6) << "ads"
            << std::setw(6) << "log" << std::setw(6) << "copy" << std::setw(8) << "delay" << std::right
            << std::setw(12) << "worst ms" << std::setw(10) << "build ms" << std::setw(8) << "frames"
            << std::setw(8) << "wall s"
            << "  result\n";
  double worst = 0.0;
  std::string worstCase;
  for (const auto& [index, o] : outcomes) {
    std::cout << std::left << std::setw(36) << cases[index].name << std::setw(6) << mark(o.menuReached)
              << std::setw(6) << mark(o.adsInitialised) << std::setw(6) << mark(o.logsHeld) << std::setw(6)
              << mark(o.copyHeld) << std::setw(8)
              << (std::to_string(static_cast<int>(o.appliedShowDelay)) + (o.appliedHeld ? "" : "!"))
              << std::right << std::fixed << std::setprecision(2) << std::setw(12) << o.worstFrameMs
              << std::setw(10) << o.worstBuildFrameMs << std::setw(8) << o.frames << std::setprecision(1)
              << std::setw(8) << o.wallSeconds << "  " << (o.passed() ? "pass" : "FAIL: " + o.problem);
    if (const auto first = firstRuns.find(index); first != firstRuns.end()) {
      std::cout << " (second run; the first had a " << first->second << " ms frame)";
    }
    std::cout << '\n';
    if (o.worstFrameMs > worst) {
      worst = o.worstFrameMs;
      worstCase = cases[index].name;
    }
  }
  std::cout << std::setprecision(2) << "worst frame of all cases: " << worst << " ms (" << worstCase
            << "); bound " << ringway::tools::FrameBoundMs << " ms, " << ringway::tools::SceneBuildBoundMs
            << " ms for a frame that builds a scene\n";
}

int usage(const std::string& problem) {
  std::cerr
      << "ringway_fault_matrix: " << problem << '\n'
      << "usage: ringway_fault_matrix --folder DIR --sample-base URL --work DIR [--jobs N] [--only TEXT]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::map<std::string, std::string> options;
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    options[std::string(arguments[i])] = std::string(arguments[i + 1]);
  }
  if (options["--folder"].empty() || options["--sample-base"].empty() || options["--work"].empty()) {
    return usage("--folder, --sample-base and --work are needed");
  }
  const fs::path folder = fs::absolute(options["--folder"]);
  const fs::path work = fs::absolute(options["--work"]);
  const std::vector<MatrixCase> cases = ringway::tools::matrixCases();

  if (options.contains("--case")) {
    const std::size_t index = std::stoul(options["--case"]);
    if (index >= cases.size()) {
      return usage("no case " + options["--case"]);
    }
    const fs::path here = caseFolder(work, index);
    fs::create_directories(here);
    const CaseOutcome outcome = ringway::tools::runCase(cases[index], folder, options["--sample-base"], here);
    writeOutcome(here / "outcome.txt", outcome);
    return outcome.passed() ? 0 : 1;
  }

  const int jobs = options.contains("--jobs") ? std::max(1, std::stoi(options["--jobs"])) : DefaultJobs;
  std::error_code error;
  fs::remove_all(work, error);
  fs::create_directories(work, error);
  std::deque<std::pair<std::size_t, bool>> waiting;  // case, and whether it is the second run
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const bool skipped =
        options.contains("--skip") && cases[i].name.find(options["--skip"]) != std::string::npos;
    if (cases[i].name.find(options["--only"]) != std::string::npos && !skipped) {
      waiting.emplace_back(i, false);
    }
  }
  std::cout << "fault matrix: " << waiting.size() << " cases, " << jobs << " at a time, frame bound "
            << ringway::tools::FrameBoundMs << " ms\n"
            << std::flush;
  const auto started = std::chrono::steady_clock::now();
  std::vector<Running> running;
  std::map<std::size_t, CaseOutcome> outcomes;
  std::map<std::size_t, double> firstRuns;
  while (!waiting.empty() || !running.empty()) {
    while (!waiting.empty() && static_cast<int>(running.size()) < jobs) {
      const auto [index, again] = waiting.front();
      waiting.pop_front();
      fs::create_directories(caseFolder(work, index));
      running.push_back(
          {index, again,
           std::make_unique<ChildProcess>(
               std::vector<std::string>{fs::absolute(argv[0]).string(), "--folder", folder.string(),
                                        "--sample-base", options["--sample-base"], "--work", work.string(),
                                        "--case", std::to_string(index)},
               caseFolder(work, index) / "run.out"),
           std::chrono::steady_clock::now()});
    }
    std::erase_if(running, [&](Running& r) {
      const bool late = std::chrono::steady_clock::now() - r.started > ChildLimit;
      if (!r.process->wait(std::chrono::milliseconds(20)) && !late) {
        return false;
      }
      if (late) {
        r.process->stop();
      }
      auto outcome = ringway::tools::readOutcome(caseFolder(work, r.index) / "outcome.txt");
      if (!outcome) {
        outcome = CaseOutcome{};
        outcome->problem = late ? "the case ran past its time limit" : "the case ended without an outcome";
      }
      if (!r.again && !outcome->passed() && outcome->heldButFrames()) {
        firstRuns[r.index] = outcome->worstFrameMs;
        waiting.emplace_back(r.index, true);
        return true;
      }
      outcomes[r.index] = *outcome;
      return true;
    });
  }
  printTable(cases, outcomes, firstRuns);
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  int failed = 0;
  for (const auto& [index, outcome] : outcomes) {
    failed += outcome.passed() ? 0 : 1;
  }
  std::cout << std::setprecision(1) << outcomes.size() << " cases in " << total << " s, " << failed
            << " failed; each case's log and requests are under " << work.string() << '\n';
  return failed == 0 ? 0 : 1;
}
