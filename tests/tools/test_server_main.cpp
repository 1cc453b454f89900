// ringway_test_server: serves a folder on 127.0.0.1 at a port the system picks, answering chosen
// request paths with a fault, until SIGTERM or SIGINT.
//
//   ringway_test_server --folder DIR --port-file FILE [--fault PATH=KIND]... [--rewrite-base URL]
//                       [--request-log FILE]
//
// The port is written to FILE (atomically, so a reader never sees half of it) once the server
// listens. KIND is one of the fault names (missing, server-error, slow, truncated, closed,
// oversized, not-xml, wrong-shape, empty, redirect-file, huge-picture). With --rewrite-base, that address in
// served .xml files is replaced by the server's own. --request-log receives one line per request.
#include <pthread.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/tools/fault_server.hpp"

namespace {

using ringway::tools::FaultServerSettings;

int usage(const std::string& problem) {
  std::cerr << "ringway_test_server: " << problem << '\n'
            << "usage: ringway_test_server --folder DIR --port-file FILE [--fault PATH=KIND]...\n"
            << "                           [--rewrite-base URL] [--request-log FILE]\n";
  return 2;
}

bool writeAtomically(const std::filesystem::path& file, const std::string& text) {
  const std::filesystem::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) {
      return false;
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, file, error);
  return !error;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  FaultServerSettings settings;
  std::filesystem::path portFile;
  std::filesystem::path requestLog;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view name = arguments[i];
    if (i + 1 >= arguments.size()) {
      return usage(std::string(name) + " needs a value");
    }
    const std::string value(arguments[++i]);
    if (name == "--folder") {
      settings.folder = value;
    } else if (name == "--port-file") {
      portFile = value;
    } else if (name == "--rewrite-base") {
      settings.rewriteFrom = value;
    } else if (name == "--request-log") {
      requestLog = value;
    } else if (name == "--fault") {
      const auto equals = value.find('=');
      const auto fault =
          equals == std::string::npos ? std::nullopt : ringway::tools::faultNamed(value.substr(equals + 1));
      if (!fault || value.front() != '/') {
        return usage("--fault needs /PATH=KIND with a known KIND, got '" + value + "'");
      }
      settings.faults[value.substr(0, equals)] = *fault;
    } else {
      return usage("unknown option '" + std::string(name) + "'");
    }
  }
  if (settings.folder.empty() || portFile.empty() || !std::filesystem::is_directory(settings.folder)) {
    return usage("--folder (an existing folder) and --port-file are needed");
  }

  // The signals are taken by sigwait below; every thread the server starts inherits the mask.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  ringway::tools::FaultServer server(settings);
  if (!writeAtomically(portFile, std::to_string(server.port()) + "\n")) {
    return usage("cannot write " + portFile.string());
  }
  std::cout << "serving " << settings.folder.string() << " at " << server.base() << std::endl;
  int received = 0;
  sigwait(&stopSignals, &received);
  server.stop();
  if (!requestLog.empty()) {
    std::ofstream log(requestLog, std::ios::trunc);
    for (const std::string& line : server.requests()) {
      log << line << '\n';
    }
  }
  return 0;
}
