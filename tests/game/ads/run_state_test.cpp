/*
 * Checks that resetRunState returns the ad code's process-wide statics to their starting values,
 * and that install() does the same before a session begins, so that state left by one run does not
 * reach the next.
 */
#include "game/ads/run_state.hpp"

#include <gtest/gtest.h>

#include "game/ads/ad_initializer.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "game/shell/zolt_application.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

class RunStateTest : public AdsFixture {
 protected:
  void TearDown() override {
    // The statics outlive the fixture, so they are cleared here for whichever test runs next in
    // the process.
    resetRunState();
    AdsFixture::TearDown();
  }
};

TEST_F(RunStateTest, AStartedRunIsFreshAgainAfterTheReset) {
  install();
  serveSampleSettings();
  loadAdScene();
  startUp();
  // This count and AppID are kept outside Shared, so comparing the aggregate alone would not
  // notice them left over.
  ZOLTApplication::MainMenuDisplayCount = 3;
  AdColonyAdHandler::AppID = "app";
  // The start-up wrote through the controller's statics into the one aggregate.
  ASSERT_TRUE(AdInitializer::Shared.initialized);
  ASSERT_NE(AdInitializer::Shared, AdSharedState{});

  resetRunState();
  EXPECT_EQ(AdInitializer::Shared, AdSharedState{});
  EXPECT_EQ(ZOLTApplication::MainMenuDisplayCount, 0);
  EXPECT_TRUE(AdColonyAdHandler::AppID.empty());
}

TEST_F(RunStateTest, EverySessionStartsFromAFreshRun) {
  // What an earlier session in the same process left behind.
  AdInitializer::initialized = true;
  AdInitializer::LastTime = 12.0;
  AdInitializer::Icons.push_back({"icon.png", "https://example.test/app"});
  ZOLTApplication::MainMenuDisplayCount = 2;

  install();
  EXPECT_EQ(AdInitializer::Shared, AdSharedState{});
  EXPECT_EQ(ZOLTApplication::MainMenuDisplayCount, 0);
}

}  // namespace
}  // namespace ringway::testing
