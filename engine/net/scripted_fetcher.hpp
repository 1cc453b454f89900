#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/net/http_fetcher.hpp"

namespace rw::net {

/// A fetcher that answers from a table instead of the network, at once: for tests and for runs
/// that must stay offline. An address with no scripted reply fails with status 404.
class ScriptedFetcher final : public HttpFetcher {
 public:
  /// Every later GET of `url` completes with `reply`.
  void reply(const std::string& url, HttpReply reply) { replies_[url] = std::move(reply); }
  /// Shorthand for a successful reply with `body`.
  void serve(const std::string& url, std::string body) {
    reply(url, HttpReply{true, 200, std::move(body), {}});
  }
  /// Every later GET of `url` stays pending until `release(url)`.
  void hold(const std::string& url) { held_[url]; }
  /// Completes the held GETs of `url` with its scripted reply (or 404) and stops holding it.
  void release(const std::string& url);

  Download get(HttpGet request) override;

  /// Every request made so far, in order.
  [[nodiscard]] const std::vector<HttpGet>& requests() const { return requests_; }

 private:
  [[nodiscard]] HttpReply replyFor(const std::string& url) const;

  std::map<std::string, HttpReply> replies_;
  std::map<std::string, std::vector<std::shared_ptr<DownloadState>>> held_;
  std::vector<HttpGet> requests_;
};

}  // namespace rw::net
