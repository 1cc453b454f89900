#include "app/window/screen_session.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/prefs/preference_store.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/offscreen_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

// A run that draws gets every system a headless run has: the advertising framework with the
// command line's server among them.
TEST(ScreenSessionTest, ADrawingRunHasTheHeadlessRunsSystemsAndTheAdsServerItWasGiven) {
  std::string error;
  std::unique_ptr<rw::SdlWindow> window = ringway::testing::openOffscreenWindow(320, 180, error);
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

// The platform starts at its highest level; the player's stored level (1 on a first start) is
// the one the very first frame is drawn at, before any settings screen has run.
TEST(ScreenSessionTest, TheFirstFrameIsDrawnAtTheStoredQualityLevel) {
  std::string error;
  std::unique_ptr<rw::SdlWindow> window = ringway::testing::openOffscreenWindow(320, 180, error);
  if (window == nullptr) {
    GTEST_SKIP() << "no OpenGL context can be made here: " << error;
  }
  struct Case {
    int stored;  // -1: nothing stored
    int drawn;
  };
  for (const Case c : {Case{-1, 1}, Case{0, 0}, Case{2, 2}}) {
    const TempDir data;
    window::ScreenSession session(*window, data.path(), 7);
    ASSERT_FALSE(session.problem().has_value()) << *session.problem();
    if (c.stored >= 0) {
      session.engine().prefs().setInt(keys::QualityLevel, c.stored);
    }
    ASSERT_TRUE(session.launch());
    session.engine().tick(1.0F / 60.0F);
    const auto* renderer = session.engine().system<rw::render::gl::GlRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->appliedQuality(), c.drawn) << "stored " << c.stored;
    EXPECT_EQ(session.engine().prefs().hasKey(keys::QualityLevel), c.stored >= 0)
        << "the default is applied, not stored, until the settings dialog stores it";
  }
}

}  // namespace
}  // namespace ringway::testing
