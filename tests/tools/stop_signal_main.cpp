// ringway_stop_signals: the real program ended by SIGINT and SIGTERM in each kind of run. Every
// case starts `ringway`, lets it play, sends the signal, and checks that it ended within a second
// with status 128 + the signal, said so, and left a store that opens cleanly with what the run
// wrote.
//
//   ringway_stop_signals --ringway EXE --work DIR
#include <sqlite3.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/tools/child_process.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using ringway::tools::ChildProcess;

/// How long a run may take to end once signalled.
constexpr auto StopLimit = 1s;
constexpr auto StartLimit = 60s;

struct Case {
  const char* name;
  std::vector<std::string> arguments;  // after the program, before --data-dir
  const char* key;                     // a key the run writes early
  int value;
  /// Time the run plays on after `key` is saved, before the signal.
  std::chrono::milliseconds play = 300ms;
};

/// The key's saved value, read through a read-only connection beside the running game (the
/// store's file uses write-ahead logging, so a reader never blocks it); empty while not saved.
std::optional<long long> savedValue(const fs::path& file, const char* key) {
  sqlite3* db = nullptr;
  std::optional<long long> value;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* select = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &select, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(select, 1, key, -1, SQLITE_STATIC);
      if (sqlite3_step(select) == SQLITE_ROW) {
        value = sqlite3_column_int64(select, 0);
      }
    }
    sqlite3_finalize(select);
  }
  sqlite3_close(db);
  return value;
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

/// Empty when the case held; else what went wrong. `skipped` when this machine cannot run it.
std::string runCase(const fs::path& ringway, const fs::path& work, const Case& c, int signal, bool& skipped) {
  const fs::path folder = work / (std::string(c.name) + "-" + std::to_string(signal));
  const fs::path data = folder / "data";
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::vector<std::string> arguments;
  if (std::find(c.arguments.begin(), c.arguments.end(), "--offscreen") != c.arguments.end()) {
    // Under AddressSanitizer a run that drew reports the leaks of the OpenGL driver it loaded at
    // exit, which would hide the exit status under test; `env` runs the game in its own place.
    const char* options = std::getenv("ASAN_OPTIONS");
    arguments = {"/usr/bin/env",
                 "ASAN_OPTIONS=" + std::string(options != nullptr ? options : "") + ":detect_leaks=0"};
  }
  arguments.push_back(ringway.string());
  for (const std::string& argument : c.arguments) {
    arguments.push_back(argument == "SCENARIO" ? (work / "long.scn").string() : argument);
  }
  arguments.insert(arguments.end(), {"--data-dir", data.string()});
  ChildProcess game(arguments, folder / "output.txt");
  if (!game.started()) {
    return "cannot start " + ringway.string();
  }
  // The run is well under way once the key it writes early is saved; the signal comes then.
  const fs::path store = data / rw::PreferenceStore::FileName;
  const auto deadline = std::chrono::steady_clock::now() + StartLimit;
  while (!(fs::exists(store) && savedValue(store, c.key) == c.value)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      game.stop();
      return std::string("never saved ") + c.key;
    }
    if (const auto early = game.wait(50ms)) {
      const std::string output = readFile(folder / "output.txt");
      if (output.find("cannot draw offscreen") != std::string::npos) {
        skipped = true;
        return {};
      }
      return "ended before the signal with status " + std::to_string(*early) + ":\n" + output;
    }
  }
  std::this_thread::sleep_for(c.play);
  game.signal(signal);
  const auto status = game.wait(StopLimit);
  if (!status) {
    game.stop();
    return "still running a second after the signal";
  }
  const std::string output = readFile(folder / "output.txt");
  if (*status != 128 + signal) {
    return "ended with status " + std::to_string(*status) + ":\n" + output;
  }
  if (output.find(signal == SIGINT ? "stopped by SIGINT" : "stopped by SIGTERM") == std::string::npos) {
    return "did not say it was stopped:\n" + output;
  }
  // SQLite removes the write-ahead log when the last connection closes cleanly; a killed run
  // leaves it behind.
  if (fs::exists(data / (std::string(rw::PreferenceStore::FileName) + "-wal"))) {
    return "the store was not closed: its write-ahead log is still there";
  }
  rw::Log log;
  const rw::PreferenceStore reopened(store, log);
  if (!log.lines().empty()) {
    return "the store did not open cleanly: " + log.lines().front().text;
  }
  if (reopened.getInt(c.key) != c.value) {
    return std::string("the store lost ") + c.key + " (holds " + std::to_string(reopened.getInt(c.key)) + ")";
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() != 4 || arguments[0] != "--ringway" || arguments[2] != "--work") {
    std::cerr << "usage: ringway_stop_signals --ringway EXE --work DIR\n";
    return 2;
  }
  const fs::path ringway = arguments[1];
  const fs::path work = arguments[3];
  fs::create_directories(work);
  std::ofstream(work / "long.scn") << "launch MainMenu\nprefs SignalProbe 7\nwait 3600\n";

  const std::vector<Case> cases = {
      {"scenario", {"--scenario", "SCENARIO"}, "SignalProbe", 7},
      {"offscreen-scenario",
       {"--offscreen", "--width", "320", "--height", "180", "--scenario", "SCENARIO"},
       "SignalProbe",
       7},
      {"offscreen", {"--offscreen"}, "LaunchedCount", 1},
      {"demo", {"--demo"}, "TotalLevels", 50},
  };
  int failures = 0;
  for (const Case& c : cases) {
    // Both signals' runs of a case play side by side, in folders of their own.
    bool skippedBy[2] = {false, false};
    auto byInt =
        std::async(std::launch::async, [&] { return runCase(ringway, work, c, SIGINT, skippedBy[0]); });
    auto byTerm =
        std::async(std::launch::async, [&] { return runCase(ringway, work, c, SIGTERM, skippedBy[1]); });
    const std::string problems[2] = {byInt.get(), byTerm.get()};
    for (int i = 0; i < 2; ++i) {
      const bool skipped = skippedBy[i];
      const std::string& problem = problems[i];
      const char* name = i == 0 ? "SIGINT" : "SIGTERM";
      if (skipped) {
        std::cout << "skipped " << c.name << " (" << name << "): no offscreen drawing here\n";
      } else if (problem.empty()) {
        std::cout << "ok " << c.name << " (" << name << ")\n";
      } else {
        std::cout << "FAIL " << c.name << " (" << name << "): " << problem << '\n';
        ++failures;
      }
    }
  }
  return failures == 0 ? 0 : 1;
}
