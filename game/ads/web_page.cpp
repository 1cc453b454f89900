/*
 * Puts the http/https test in front of the platform's browser call; a refused address is logged
 * with its text and never reaches the platform.
 */
#include "game/ads/web_page.hpp"

#include <string>

#include "engine/core/engine.hpp"
#include "engine/net/http_address.hpp"
#include "engine/platform/platform.hpp"

namespace ringway {

bool openWebPage(rw::Engine& engine, std::string_view url) {
  if (!rw::net::isHttpAddress(url)) {
    engine.log().error("Refusing To Open URL |" + std::string(url) +
                       "|: Only http And https Pages Are Opened");
    return false;
  }
  engine.platform().openUrl(url);
  return true;
}

}  // namespace ringway
