#include "app/window/screen_session.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/ads/ad_framework.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

// A run that draws gets every system a headless run has: the advertising framework with the
// command line's server among them.
TEST(ScreenSessionTest, ADrawingRunHasTheHeadlessRunsSystemsAndTheAdsServerItWasGiven) {
  rw::WindowOptions options;
  options.offscreen = true;
  options.width = 320;
  options.height = 180;
  std::string error;
  std::unique_ptr<rw::SdlWindow> window = rw::SdlWindow::open(options, error);
  if (window == nullptr) {
    GTEST_SKIP() << "no OpenGL context can be made here: " << error;
  }
  const TempDir data;
  window::ScreenSession session(*window, data.path(), 7, "http://127.0.0.1:9/ads");
  ASSERT_FALSE(session.problem().has_value()) << *session.problem();
  AdFramework* ads = adFramework(session.engine());
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->serverBaseAddress(), "http://127.0.0.1:9/ads/");
  EXPECT_TRUE(session.launch());
}

}  // namespace
}  // namespace ringway::testing
