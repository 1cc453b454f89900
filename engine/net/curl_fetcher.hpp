#pragma once

#include <memory>

#include "engine/net/http_fetcher.hpp"

namespace rw::net {

/// GET requests over libcurl on one worker thread that runs every transfer side by side.
///
/// Each transfer verifies TLS certificates, speaks only http and https (a redirect to any other
/// scheme fails the request), follows at most five redirects, keeps the request's connect and
/// total timeouts, and is aborted once its body passes the request's byte limit. A reply with a
/// status of 400 or more is a failure whose error names the status. Destroying the fetcher
/// aborts what is still running and joins the thread.
class CurlFetcher final : public HttpFetcher {
 public:
  CurlFetcher();
  ~CurlFetcher() override;
  CurlFetcher(const CurlFetcher&) = delete;
  CurlFetcher& operator=(const CurlFetcher&) = delete;

  Download get(HttpGet request) override;

 private:
  struct Worker;
  std::unique_ptr<Worker> worker_;
};

}  // namespace rw::net
