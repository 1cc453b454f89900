/*
 * Carries a reply from the transferring thread to the one polling for it, and tells the transfer
 * when its requester has gone.
 */
#include "engine/net/download.hpp"

namespace rw::net {

void DownloadState::complete(HttpReply reply) {
  if (done_.load(std::memory_order_acquire)) {
    return;
  }
  // Written before the release store, so a reader whose acquire load sees the flag set also sees
  // the whole reply.
  reply_ = std::move(reply);
  done_.store(true, std::memory_order_release);
}

Download Download::failed(std::string url, std::string error) {
  auto state = std::make_shared<DownloadState>(std::move(url));
  HttpReply reply;
  reply.error = std::move(error);
  state->complete(std::move(reply));
  return Download(std::move(state));
}

Download& Download::operator=(Download&& other) noexcept {
  if (this != &other) {
    // The download being replaced loses its requester, so its transfer is told to stop.
    if (state_) {
      state_->abandon();
    }
    state_ = std::move(other.state_);
  }
  return *this;
}

Download::~Download() {
  if (state_) {
    state_->abandon();
  }
}

const HttpReply& Download::reply() const {
  static const HttpReply nothing{false, 0, {}, "no request was made"};
  return state_ && state_->done() ? state_->reply() : nothing;
}

const std::string& Download::url() const {
  static const std::string none;
  return state_ ? state_->url() : none;
}

}  // namespace rw::net
