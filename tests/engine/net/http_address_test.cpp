/*
 * Feeds a table of addresses to `isHttpAddress` and compares each verdict with the expected one.
 */
#include "engine/net/http_address.hpp"

#include <gtest/gtest.h>

namespace ringway::testing {
namespace {

TEST(HttpAddressTest, OnlyAbsoluteHttpAndHttpsAddressesWithAHostPass) {
  const struct {
    const char* address;
    bool accepted;
  } cases[] = {
      {"http://127.0.0.1:8765/advertisement_settings/x.xml", true},
      {"https://play.google.com/store/apps/details?id=com.ringway.game", true},
      {"HTTPS://Example.com", true},
      {"", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"ftp://example.com/x", false},
      {"http://", false},
      {"https:///path", false},
      {"http://exa mple.com/", false},
      {"http://example.com/\nSet-Cookie: x", false},
      {"//example.com/x", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(rw::net::isHttpAddress(c.address), c.accepted) << c.address;
  }
}

}  // namespace
}  // namespace ringway::testing
