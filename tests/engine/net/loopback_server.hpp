#pragma once

#include <httplib.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

namespace ringway::testing {

/// A real HTTP server on 127.0.0.1 at a free port, for the download tests. Routes are added on
/// `http()` before the first request; `holdReplies` makes `waitForRelease` block a handler until
/// `release` (or the server's end), for replies slower than a client's timeout.
class LoopbackServer {
 public:
  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  [[nodiscard]] httplib::Server& http() { return server_; }
  /// "http://127.0.0.1:PORT/".
  [[nodiscard]] std::string base() const;
  [[nodiscard]] std::string url(const std::string& path) const { return base() + path; }
  /// Serves the files of `folder` under "/".
  void serveFolder(const std::filesystem::path& folder);

  /// Called from a handler: blocks until `release`.
  void waitForRelease();
  void release();

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable released_;
  bool open_ = false;
};

}  // namespace ringway::testing
