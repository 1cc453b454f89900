#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "engine/net/http_fetcher.hpp"

namespace rw::net {

/// A fetcher for runs whose frames do not follow the wall clock (scenarios, the demo, headless
/// tours): each request completes, as the caller sees it, exactly `latency` of the run's own time
/// after it was made, however fast or slow the real transfer is. So the same run gives the same
/// result on a quiet and on a loaded machine.
///
/// The transfer itself goes through `inner`. `settle()` is called once per frame at a fixed point:
/// it publishes every request whose release time has come, waiting in real time for a transfer
/// that has not finished yet (the inner fetcher's own timeouts bound that wait). A request whose
/// release time has not come stays pending even when its bytes are already here.
class LockstepFetcher final : public HttpFetcher {
 public:
  /// `now` reads the run's clock in seconds (the engine's unscaled time).
  LockstepFetcher(std::shared_ptr<HttpFetcher> inner, std::function<double()> now,
                  std::chrono::milliseconds latency = std::chrono::milliseconds{250});

  Download get(HttpGet request) override;

  /// Publishes what is due at the clock's current time. Blocks while a due transfer is still
  /// running, at most its request's total timeout plus a second.
  void settle();

  /// Requests made and not yet published.
  [[nodiscard]] std::size_t pending() const { return pending_.size(); }

 private:
  struct Pending {
    Download transfer;
    std::shared_ptr<DownloadState> seen;
    double releaseAt = 0.0;
    std::chrono::milliseconds patience{0};
  };

  std::shared_ptr<HttpFetcher> inner_;
  std::function<double()> now_;
  double latencySeconds_;
  std::vector<Pending> pending_;
};

}  // namespace rw::net
