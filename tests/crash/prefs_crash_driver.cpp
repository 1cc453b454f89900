// Kills a writer of the preference store with SIGKILL at many random moments and checks, after
// each kill, that the store opens cleanly and holds every step the writer reported as committed
// (and at most the one step it committed but had no time to report), with nothing torn or extra.
//
// The writers run one after another on the same data folder, each resuming where the store says
// the last one stopped, so recovery after an earlier kill is part of what every later kill tests.
// Most kills come a random time after the writer says the store is open, so that a slow start (a
// sanitizer build) does not use them up; one in `OpeningShare` comes while the writer is still
// starting and opening the store, at a random fraction of the time the last opening took. The
// choices come from the seed, which is printed: a run with the same seed makes the same choices
// (where each kill lands in the writer's work still depends on the machine's timing).
//
//   prefs_crash_driver --writer PATH --folder DIR [--kills N] [--seed S] [--max-delay-ms M]

#include <poll.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/crash/write_sequence.hpp"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Options {
  fs::path writer;
  fs::path folder;
  int kills = 200;
  std::uint64_t seed = 8;
  /// Kills come up to this long after the store is open.
  int maxDelayMs = 60;
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string_view name = argv[i];
    const std::string value = argv[i + 1];
    try {
      if (name == "--writer") {
        options.writer = value;
      } else if (name == "--folder") {
        options.folder = value;
      } else if (name == "--kills") {
        options.kills = std::stoi(value);
      } else if (name == "--seed") {
        options.seed = std::stoull(value);
      } else if (name == "--max-delay-ms") {
        options.maxDelayMs = std::stoi(value);
      } else {
        return std::nullopt;
      }
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }
  if (argc % 2 == 0 || options.writer.empty() || options.folder.empty() || options.kills < 1 ||
      options.maxDelayMs < 1) {
    return std::nullopt;
  }
  return options;
}

/// What one writer said before it was killed.
struct WriterRun {
  std::string output;
  int status = 0;
  /// The writer ended before the kill was due.
  bool endedEarly = false;
};

/// When one writer is killed.
struct KillPlan {
  /// Kill while the writer is still starting, at `openingFraction` of the last opening's duration.
  bool whileOpening = false;
  double openingFraction = 0.0;
  /// Otherwise this long after the writer reported the store open.
  std::chrono::microseconds afterOpen{0};
};

constexpr double OpeningShare = 0.15;
/// A writer that has not opened the store by then has hung.
constexpr auto OpeningLimit = std::chrono::seconds(20);

/// Starts the writer, collects its output until the planned moment, then kills it. `openingTime`
/// is how long the last opening took, updated whenever this writer gets the store open.
WriterRun runAndKill(const Options& options, const KillPlan& plan, Clock::duration& openingTime) {
  WriterRun run;
  int fds[2];
  if (pipe(fds) != 0) {
    run.output = "error pipe failed\n";
    return run;
  }
  const std::string writer = options.writer.string();
  const std::string folder = options.folder.string();
  const Clock::time_point started = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> args{const_cast<char*>(writer.c_str()), const_cast<char*>(folder.c_str()), nullptr};
    execv(args[0], args.data());
    _exit(127);
  }
  close(fds[1]);
  if (child < 0) {
    close(fds[0]);
    run.output = "error fork failed\n";
    return run;
  }
  const auto openingPart = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(openingTime) * plan.openingFraction);
  Clock::time_point due = plan.whileOpening ? started + openingPart : started + OpeningLimit;
  bool opened = false;
  char buffer[4096];
  while (true) {
    const Clock::time_point now = Clock::now();
    if (now >= due) {
      break;
    }
    // poll waits in whole milliseconds; the last fraction is slept precisely.
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - now);
    if (wait.count() == 0) {
      std::this_thread::sleep_until(due);
      break;
    }
    pollfd watch{fds[0], POLLIN, 0};
    if (poll(&watch, 1, static_cast<int>(wait.count())) <= 0) {
      continue;
    }
    const ssize_t got = read(fds[0], buffer, sizeof buffer);
    if (got <= 0) {
      run.endedEarly = true;
      break;
    }
    run.output.append(buffer, static_cast<std::size_t>(got));
    if (!opened && run.output.find('\n') != std::string::npos) {
      // The first line says the store is open (or why it is not).
      opened = true;
      openingTime = Clock::now() - started;
      if (!plan.whileOpening) {
        due = Clock::now() + plan.afterOpen;
      }
    }
  }
  kill(child, SIGKILL);
  waitpid(child, &run.status, 0);
  for (ssize_t got = 0; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(fds[0]);
  return run;
}

/// Where the kill landed, for the summary.
enum class Landing { BeforeOpen, BeforeFirstCommit, AfterCommits, AfterUnreportedCommit };

struct Verdict {
  std::string failure;
  std::int32_t storedStep = 0;
  std::int32_t reported = 0;
  Landing landing = Landing::BeforeOpen;
};

std::string integrityOf(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW) {
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
  }
  sqlite3_close_v2(db);
  return result;
}

/// Checks what the writer said against what the store holds; `previous` is the step the store held
/// when this writer started.
Verdict verify(const Options& options, const WriterRun& run, std::int32_t previous) {
  Verdict verdict;
  verdict.reported = previous;
  if (run.endedEarly || !WIFSIGNALED(run.status) || WTERMSIG(run.status) != SIGKILL) {
    verdict.failure = "the writer ended on its own (status " + std::to_string(run.status) + ")";
  }
  std::istringstream lines(run.output);
  std::string word;
  std::int64_t number = 0;
  while (verdict.failure.empty() && lines >> word) {
    if (word == "error") {
      std::string why;
      std::getline(lines, why);
      verdict.failure = "the writer reported:" + why;
    } else if (word == "open" && lines >> number) {
      verdict.landing = Landing::BeforeFirstCommit;
      if (number != previous) {
        verdict.failure = "the writer opened the store at step " + std::to_string(number) + ", expected " +
                          std::to_string(previous);
      }
    } else if (word == "commit" && lines >> number) {
      verdict.landing = Landing::AfterCommits;
      if (number != verdict.reported + 1) {
        verdict.failure = "the writer reported step " + std::to_string(number) + " after " +
                          std::to_string(verdict.reported);
      }
      verdict.reported = static_cast<std::int32_t>(number);
    } else {
      verdict.failure = "unreadable writer output: " + word;
    }
  }
  if (!verdict.failure.empty()) {
    return verdict;
  }

  const fs::path file = options.folder / rw::PreferenceStore::FileName;
  {
    rw::Log log;
    const rw::PreferenceStore store(file, log);
    if (!log.lines().empty()) {
      verdict.failure = "reopening logged: " + log.lines().front().text;
      return verdict;
    }
    verdict.storedStep = store.getInt(ringway::crash::StepKey);
    // The writer reports a step only after its commit returned: a kill in between leaves one more.
    if (verdict.storedStep != verdict.reported && verdict.storedStep != verdict.reported + 1) {
      verdict.failure = "the store holds step " + std::to_string(verdict.storedStep) +
                        " but the writer had " + "committed step " + std::to_string(verdict.reported);
      return verdict;
    }
    if (verdict.storedStep == verdict.reported + 1) {
      verdict.landing = Landing::AfterUnreportedCommit;
    }
    verdict.failure = ringway::crash::compareWithSteps(store, verdict.storedStep);
    if (!verdict.failure.empty()) {
      return verdict;
    }
  }
  if (const std::string integrity = integrityOf(file); integrity != "ok") {
    verdict.failure = "integrity check after reopening: " + integrity;
    return verdict;
  }
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(options.folder, error)) {
    if (entry.path().filename().string().find(".corrupt-") != std::string::npos) {
      verdict.failure = "the store was moved aside as " + entry.path().string();
    }
  }
  return verdict;
}

}  // namespace

int main(int argc, char** argv) {
  const std::optional<Options> parsed = parse(argc, argv);
  if (!parsed) {
    std::cerr << "usage: prefs_crash_driver --writer PATH --folder DIR [--kills N] [--seed S] "
                 "[--max-delay-ms M]\n";
    return 2;
  }
  const Options& options = *parsed;
  std::error_code error;
  fs::remove_all(options.folder, error);
  fs::create_directories(options.folder, error);
  if (error) {
    std::cerr << "cannot create " << options.folder << ": " << error.message() << "\n";
    return 2;
  }
  std::cout << "seed " << options.seed << ", " << options.kills << " kills within " << options.maxDelayMs
            << " ms of each opening, store in " << options.folder.string() << std::endl;

  std::mt19937_64 random(options.seed);
  std::uniform_int_distribution<std::int64_t> delays(0, std::int64_t{options.maxDelayMs} * 1000);
  std::uniform_real_distribution<double> fractions(0.0, 1.0);
  // Until a writer has shown how long opening takes.
  Clock::duration openingTime = std::chrono::milliseconds(5);
  int landings[4] = {};
  std::int32_t step = 0;
  const Clock::time_point started = Clock::now();
  for (int kill = 1; kill <= options.kills; ++kill) {
    KillPlan plan;
    plan.whileOpening = fractions(random) < OpeningShare;
    plan.openingFraction = fractions(random);
    plan.afterOpen = std::chrono::microseconds(delays(random));
    const std::string when =
        plan.whileOpening
            ? std::to_string(static_cast<int>(plan.openingFraction * 100)) + " % into the opening"
            : std::to_string(plan.afterOpen.count()) + " us after opening";
    const WriterRun run = runAndKill(options, plan, openingTime);
    const Verdict verdict = verify(options, run, step);
    if (!verdict.failure.empty()) {
      std::cout << "FAIL at kill " << kill << " (" << when << ", seed " << options.seed
                << "): " << verdict.failure << "\nwriter output:\n"
                << run.output << "store left in " << options.folder.string() << std::endl;
      return 1;
    }
    ++landings[static_cast<int>(verdict.landing)];
    std::cout << "kill " << kill << " " << when << ": steps " << step + 1 << ".." << verdict.reported
              << " reported, store holds " << verdict.storedStep << "\n";
    step = verdict.storedStep;
  }
  const auto seconds = std::chrono::duration<double>(Clock::now() - started).count();
  std::cout << options.kills << " kills, no failure; " << step << " steps committed in " << seconds
            << " s. Kills landed: " << landings[0] << " before the store was open, " << landings[1]
            << " before the first commit, " << landings[2] << " after a reported commit, " << landings[3]
            << " between a commit and its report" << std::endl;
  return 0;
}
