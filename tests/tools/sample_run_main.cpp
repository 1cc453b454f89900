// ringway_sample_run: the game against the sample settings server, end to end. Starts
// ringway_test_server on the sample folder, runs a scenario in the real `ringway` program with
// that server's address, stops the server, then checks what only the outside can see: the local
// settings copy holds exactly the bytes served, and the start-up asked for the right files.
//
//   ringway_sample_run --ringway EXE --server EXE --folder DIR --scenario FILE --work DIR
//                      --sample-base URL [--address-by scenario|option]
//
// The address reaches the game through a `server` line put in front of the scenario (the
// default), or through `--ads-server` (`--address-by option`). --sample-base is the address the
// sample files name (their icon pictures); the server rewrites it to its own.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/child_process.hpp"
#include "tests/tools/fault_server.hpp"

namespace {

namespace fs = std::filesystem;
using ringway::tools::ChildProcess;

constexpr auto ServerStartLimit = std::chrono::seconds(10);
constexpr auto GameLimit = std::chrono::seconds(240);
constexpr const char* SettingsPath = "/advertisement_settings/com.ringway.game.xml";

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

int usage(const std::string& problem) {
  std::cerr
      << "ringway_sample_run: " << problem << '\n'
      << "usage: ringway_sample_run --ringway EXE --server EXE --folder DIR --scenario FILE --work DIR\n"
      << "                          --sample-base URL [--address-by scenario|option]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  std::map<std::string, std::string> options{{"--address-by", "scenario"}};
  for (std::size_t i = 0; i + 1 < arguments.size(); i += 2) {
    options[std::string(arguments[i])] = std::string(arguments[i + 1]);
  }
  for (const char* needed : {"--ringway", "--server", "--folder", "--scenario", "--work", "--sample-base"}) {
    if (options[needed].empty()) {
      return usage(std::string(needed) + " is needed");
    }
  }
  const bool byOption = options["--address-by"] == "option";
  if (!byOption && options["--address-by"] != "scenario") {
    return usage("--address-by is scenario or option");
  }
  const fs::path work = options["--work"];
  const fs::path data = work / "data";
  std::error_code error;
  fs::remove_all(work, error);
  fs::create_directories(data, error);
  if (error) {
    return usage("cannot make " + data.string() + ": " + error.message());
  }

  const fs::path portFile = work / "port";
  const fs::path requestLog = work / "requests.log";
  ChildProcess server({options["--server"], "--folder", options["--folder"], "--port-file", portFile.string(),
                       "--rewrite-base", options["--sample-base"], "--request-log", requestLog.string()},
                      work / "server.out");
  const auto port = ringway::tools::waitForLine(portFile, ServerStartLimit);
  if (!server.started() || !port) {
    std::cerr << "FAIL: the test server did not start (see " << (work / "server.out").string() << ")\n";
    return 1;
  }
  const std::string base = "http://127.0.0.1:" + *port + "/";
  std::cout << "sample server at " << base << '\n';

  std::vector<std::string> game{options["--ringway"], "--data-dir", data.string()};
  if (byOption) {
    game.insert(game.end(), {"--scenario", options["--scenario"], "--ads-server", base});
  } else {
    const fs::path scenario = work / fs::path(options["--scenario"]).filename();
    std::ofstream(scenario) << "server \"" << base << "\"\n" << readFile(options["--scenario"]);
    game.insert(game.end(), {"--scenario", scenario.string()});
  }
  std::cout.flush();
  ChildProcess ringway(game);
  const auto played = ringway.wait(GameLimit);
  const int gameStatus = played ? *played : ringway.stop();
  server.stop();

  int failures = 0;
  const auto check = [&failures](bool held, const std::string& what) {
    std::cout << (held ? "ok   " : "FAIL ") << what << '\n';
    failures += held ? 0 : 1;
  };
  check(played.has_value(), "the scenario ended within " + std::to_string(GameLimit.count()) + " s");
  check(gameStatus == 0, "the scenario passed (exit status " + std::to_string(gameStatus) + ")");
  const std::string served = ringway::tools::replaceAll(
      readFile(fs::path(options["--folder"]) / std::string_view(SettingsPath).substr(1)),
      options["--sample-base"], base);
  check(readFile(data / "com.ringway.game.xml") == served,
        "the local settings copy holds exactly the bytes served");
  const std::vector<std::string> requests = readLines(requestLog);
  const auto asked = [&requests](const std::string& line) {
    return std::find(requests.begin(), requests.end(), line) != requests.end();
  };
  check(asked(std::string(SettingsPath) + " 200"), "the settings file was fetched");
  check(asked("/advertisement_settings/ApplicationBrands.xml 200"), "the brands file was fetched");
  check(std::none_of(requests.begin(), requests.end(),
                     [](const std::string& line) { return line.find("/Default_") != std::string::npos; }),
        "the brand's fallback file was not needed");
  check(asked("/icons/ringway_rally.png 200"), "the first icon picture was fetched from this server");
  std::cout << (failures == 0 ? "sample server run passed\n" : "sample server run FAILED\n");
  return failures == 0 ? 0 : 1;
}
