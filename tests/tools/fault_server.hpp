#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/fault.hpp"

namespace ringway::tools {

struct FaultServerSettings {
  /// The folder served under "/".
  std::filesystem::path folder;
  /// Request paths ("/advertisement_settings/x.xml") answered with a fault; others are served.
  std::map<std::string, Fault> faults;
  /// When set, this text in served .xml files becomes the server's own base address, so that
  /// addresses inside the files (icon pictures) lead back to this server.
  std::string rewriteFrom;
  /// How long a `Slow` answer is held (the server's end releases it sooner).
  std::chrono::milliseconds slowHold{25000};
};

/// A static file server on 127.0.0.1 at a port the system picks, answering chosen paths with a
/// fault. Listens from construction to destruction (or `stop`).
class FaultServer {
 public:
  explicit FaultServer(FaultServerSettings settings);
  ~FaultServer();
  FaultServer(const FaultServer&) = delete;
  FaultServer& operator=(const FaultServer&) = delete;

  [[nodiscard]] int port() const { return port_; }
  /// "http://127.0.0.1:PORT/".
  [[nodiscard]] std::string base() const;
  /// The bytes `path` is served with when it carries no fault (after the rewrite); empty when
  /// the folder holds no such file.
  [[nodiscard]] std::string servedText(const std::string& path) const;
  /// "<path> <status or fault>" for every request so far, in arrival order.
  [[nodiscard]] std::vector<std::string> requests() const;
  void stop();

 private:
  void answer(const httplib::Request& request, httplib::Response& response);
  void answerWithFault(Fault fault, const std::string& path, const std::string& body,
                       httplib::Response& response);
  void hold();
  void note(const std::string& line);
  [[nodiscard]] std::filesystem::path fileFor(const std::string& path) const;

  FaultServerSettings settings_;
  std::filesystem::path root_;
  httplib::Server http_;
  int port_ = 0;
  std::thread thread_;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::vector<std::string> requests_;
};

/// `text` with every `from` replaced by `to`.
[[nodiscard]] std::string replaceAll(std::string text, const std::string& from, const std::string& to);

}  // namespace ringway::tools
