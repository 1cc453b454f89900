#include "tests/engine/net/loopback_server.hpp"

#include <chrono>
#include <stdexcept>

namespace ringway::testing {

LoopbackServer::LoopbackServer() {
  // Binding also listens, so requests queue from here on even before the thread accepts them.
  port_ = server_.bind_to_any_port("127.0.0.1");
  if (port_ <= 0) {
    throw std::runtime_error("cannot bind a loopback port");
  }
  thread_ = std::thread([this] { server_.listen_after_bind(); });
  // A stop() that comes before the accept loop has started is lost, and the loop then never
  // ends: a test that makes no request would hang in the destructor's join.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!server_.is_running() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

LoopbackServer::~LoopbackServer() {
  release();
  server_.stop();
  thread_.join();
}

std::string LoopbackServer::base() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/";
}

void LoopbackServer::serveFolder(const std::filesystem::path& folder) {
  server_.set_mount_point("/", folder.string());
}

void LoopbackServer::waitForRelease() {
  std::unique_lock lock(mutex_);
  released_.wait(lock, [this] { return open_; });
}

void LoopbackServer::release() {
  {
    std::lock_guard lock(mutex_);
    open_ = true;
  }
  released_.notify_all();
}

}  // namespace ringway::testing
