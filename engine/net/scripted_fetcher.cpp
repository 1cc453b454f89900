/*
 * Logs each GET, then refuses, holds or answers it, in that order. A held GET looks up its reply
 * only on release, so a reply scripted in the meantime is the one delivered.
 */
#include "engine/net/scripted_fetcher.hpp"

#include "engine/net/http_address.hpp"

namespace rw::net {

HttpReply ScriptedFetcher::replyFor(const std::string& url) const {
  const auto found = replies_.find(url);
  return found != replies_.end() ? found->second : HttpReply{false, 404, {}, "HTTP status 404"};
}

Download ScriptedFetcher::get(HttpGet request) {
  requests_.push_back(request);
  if (!isHttpAddress(request.url)) {
    return Download::failed(request.url, "only http and https addresses can be fetched");
  }
  auto state = std::make_shared<DownloadState>(request.url);
  if (auto held = held_.find(request.url); held != held_.end()) {
    held->second.push_back(state);
    return Download(state);
  }
  HttpReply reply = replyFor(request.url);
  // A body of exactly maxBytes still passes; a larger one keeps its status but loses its body.
  if (reply.body.size() > request.maxBytes) {
    reply = HttpReply{
        false, reply.status, {}, "reply larger than " + std::to_string(request.maxBytes) + " bytes"};
  }
  state->complete(std::move(reply));
  return Download(state);
}

void ScriptedFetcher::release(const std::string& url) {
  const auto held = held_.find(url);
  if (held == held_.end()) {
    return;
  }
  auto waiting = std::move(held->second);
  // Erased before anything completes, so the address is no longer held when the first waiting
  // download gets its reply.
  held_.erase(held);
  for (auto& state : waiting) {
    state->complete(replyFor(url));
  }
}

}  // namespace rw::net
