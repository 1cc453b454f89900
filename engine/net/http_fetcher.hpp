#pragma once

#include "engine/net/download.hpp"

namespace rw::net {

/// Starts GET requests without ever blocking the caller. The real one transfers with libcurl on
/// a worker thread (`CurlFetcher`); tests and offline runs may put another in its place.
class HttpFetcher {
 public:
  virtual ~HttpFetcher() = default;
  /// Starts `request`; the result arrives on the returned download. Addresses other than
  /// http:// and https:// fail at once.
  virtual Download get(HttpGet request) = 0;
};

}  // namespace rw::net
