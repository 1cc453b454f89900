#pragma once

#include <chrono>
#include <thread>

#include "engine/net/download.hpp"

namespace ringway::testing {

/// Polls `download` as the main thread would until it is done, or gives up after `limit` of
/// wall time. True when it is done.
inline bool waitDone(const rw::net::Download& download,
                     std::chrono::milliseconds limit = std::chrono::seconds(15)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!download.done()) {
    if (std::chrono::steady_clock::now() > deadline) {
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace ringway::testing
