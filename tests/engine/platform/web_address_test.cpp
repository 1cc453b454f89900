/*
 * Runs a table of addresses through the check that decides which may be opened: http or https in
 * either letter case with a host passes, while other schemes, a missing host, a space or a line
 * break fails.
 */
#include "engine/platform/web_address.hpp"

#include <gtest/gtest.h>

namespace ringway::testing {
namespace {

TEST(WebAddressTest, OnlyHttpAndHttpsAddressesWithAHostAreOpened) {
  struct Case {
    const char* url;
    bool opened;
  };
  for (const Case c :
       {Case{"https://play.google.com/store/apps/details?id=com.zolt.ringway", true},
        Case{"http://example.com", true}, Case{"HTTPS://Example.com/page#top", true},
        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
        Case{"market://details?id=x", false}, Case{"https://", false}, Case{"https:///path", false},
        Case{"https://a.com/x y", false}, Case{"https://a.com/\n--flag", false}, Case{"ftp://a.com", false},
        Case{"", false}, Case{"https://@evil", false}}) {
    // The address is added to the message because the loop gives failures no other label.
    EXPECT_EQ(rw::isWebAddress(c.url), c.opened) << c.url;
  }
}

}  // namespace
}  // namespace ringway::testing
