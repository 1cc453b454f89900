/*
 * Holds each finished transfer back until the run's clock reaches its release time. get starts the
 * inner transfer at once but hands out a second download, and settle later completes that one from
 * the inner reply. The pending list links the two.
 */
#include "engine/net/lockstep_fetcher.hpp"

#include <algorithm>
#include <thread>

namespace rw::net {

LockstepFetcher::LockstepFetcher(std::shared_ptr<HttpFetcher> inner, std::function<double()> now,
                                 std::chrono::milliseconds latency)
    : inner_(std::move(inner)),
      now_(std::move(now)),
      latencySeconds_(std::chrono::duration<double>(latency).count()) {}

Download LockstepFetcher::get(HttpGet request) {
  // Read before request is moved away below. The extra second leaves the inner fetcher room to
  // report its own timeout first.
  const std::chrono::milliseconds patience = request.totalTimeout + std::chrono::seconds{1};
  auto seen = std::make_shared<DownloadState>(request.url);
  Pending entry{inner_->get(std::move(request)), seen, now_() + latencySeconds_, patience};
  pending_.push_back(std::move(entry));
  return Download(std::move(seen));
}

void LockstepFetcher::settle() {
  const double now = now_();
  // Entries still waiting move to the front and due ones to the tail, both in request order.
  auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                   [now](const Pending& entry) { return entry.releaseAt > now; });
  for (auto it = due; it != pending_.end(); ++it) {
    if (it->seen->abandoned()) {
      continue;  // Dropping the transfer below aborts it.
    }
    // Real time bounds this wait, because the run's clock need not advance while the loop blocks.
    const auto deadline = std::chrono::steady_clock::now() + it->patience;
    while (!it->transfer.done() && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    if (it->transfer.done()) {
      it->seen->complete(it->transfer.reply());
    } else {
      HttpReply reply;
      reply.error = "the transfer of " + it->seen->url() + " did not end within its timeout";
      it->seen->complete(std::move(reply));
    }
  }
  pending_.erase(due, pending_.end());
}

}  // namespace rw::net
