#include "engine/platform/web_address.hpp"

#include "engine/net/http_address.hpp"

namespace rw {

// One rule for every address that leaves the game, downloads and opened pages alike.
bool isWebAddress(std::string_view url) {
  return net::isHttpAddress(url);
}

}  // namespace rw
