#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace rw::net {

/// One plain GET: the address and the limits the transfer must keep.
struct HttpGet {
  std::string url;
  /// The transfer is aborted as soon as the body grows past this many bytes.
  std::size_t maxBytes = std::size_t{1} << 20;
  std::chrono::milliseconds connectTimeout{5000};
  /// For the whole request, redirects and body included.
  std::chrono::milliseconds totalTimeout{20000};
};

/// How a GET ended.
struct HttpReply {
  /// The whole body arrived with a 2xx status.
  bool ok = false;
  /// The HTTP status of the last response, 0 when none arrived.
  long status = 0;
  /// What was received; complete only when `ok`.
  std::string body;
  /// Why the request failed; empty when `ok`.
  std::string error;
};

/// The state one download shares between the thread that transfers it and the main thread.
class DownloadState {
 public:
  explicit DownloadState(std::string url) : url_(std::move(url)) {}

  [[nodiscard]] const std::string& url() const { return url_; }
  /// Transfer side: publishes the outcome; the first call wins.
  void complete(HttpReply reply);
  [[nodiscard]] bool done() const { return done_.load(std::memory_order_acquire); }
  /// Valid once `done()`.
  [[nodiscard]] const HttpReply& reply() const { return reply_; }

  /// The requester no longer wants the result; the transfer stops at its next chance.
  void abandon() { abandoned_.store(true, std::memory_order_release); }
  [[nodiscard]] bool abandoned() const { return abandoned_.load(std::memory_order_acquire); }

 private:
  std::string url_;
  HttpReply reply_;
  std::atomic<bool> done_{false};
  std::atomic<bool> abandoned_{false};
};

/// The main thread's side of a download: poll `done()` (a deferred routine can `co_await` it)
/// and read `reply()` once it is done. Dropping it abandons the transfer.
class Download {
 public:
  /// A download that has already failed with `error` (nothing was requested).
  static Download failed(std::string url, std::string error);

  Download() = default;
  explicit Download(std::shared_ptr<DownloadState> state) : state_(std::move(state)) {}
  Download(Download&&) noexcept = default;
  Download& operator=(Download&& other) noexcept;
  Download(const Download&) = delete;
  Download& operator=(const Download&) = delete;
  ~Download();

  /// An empty download (default-constructed) counts as done, with a failed reply.
  [[nodiscard]] bool done() const { return !state_ || state_->done(); }
  /// The outcome; meaningful once `done()`.
  [[nodiscard]] const HttpReply& reply() const;
  [[nodiscard]] const std::string& url() const;

 private:
  std::shared_ptr<DownloadState> state_;
};

}  // namespace rw::net
