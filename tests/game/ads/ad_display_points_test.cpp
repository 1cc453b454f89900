/*
 * Drives the ad framework against its sandbox networks and checks what reaches the screen, the log
 * and the rating events when the game asks for an advertisement. The fixture starts the framework
 * for each test; a test then sets the game clock by hand, calls a display point and reads back the
 * overlay. LastTime (the time gate) and CurrentFailureIndex (the failure chain) are static and
 * carry over from call to call, so some tests set them by hand between steps.
 */
#include <gmock/gmock.h>

#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using T = AdvertisementType;

// Global because the recorder is registered as a plain function and has no fixture to write to. It
// outlives a test, so SetUp clears it.
std::vector<std::string> ratingEvents;

void recordRating(rw::Engine& /*engine*/, const std::string& name) {
  ratingEvents.push_back(name);
}

class DisplayPointTest : public AdsFixture {
 protected:
  // The sample settings must be served before the scene loads and start-up downloads them. The
  // recorder is registered last, so events raised during start-up are not in the list.
  void SetUp() override {
    install();
    serveSampleSettings();
    loadAdScene();
    startUp();
    ratingEvents.clear();
    engine().staticOperations().add("RatingSystem", "EventDidOccur", &recordRating);
  }
  /// Moves game time to `seconds` since the start.
  void at(double seconds) { engine().time().time = seconds; }
  bool overlayOf(T network) const {
    return framework->screen().overlay.kind == AdScreen::OverlayKind::Interstitial &&
           framework->screen().overlay.network == network;
  }
  void closeOverlay() {
    framework->sandbox().closeOverlay();
    frames(10);
  }
};

// LastTime of -1 means nothing has been shown yet, and the wait is then counted from time 0: at
// 59.9 the log asks for 60 - 59.9 = 0.1 more, and at 60.1 the difference is 60.1, not 61.1.
TEST_F(DisplayPointTest, TheTimeGateLetsAnInterstitialThroughOnlyAfterTheDelay) {
  ASSERT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 60.0F);
  at(59.9);
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_TRUE(log().containsSinceMark("Cannot Show Ad This Time. Please Wait 0.1"));
  EXPECT_EQ(AdInitializer::LastTime, -1.0);
  EXPECT_FALSE(framework->screen().overlayShown());

  at(60.1);
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_EQ(AdInitializer::LastTime, 60.1);
  EXPECT_TRUE(overlayOf(T::Admob));
  EXPECT_TRUE(log().containsSinceMark("Time Difference Between Last Ad Call is 60.1 AD_SHOW_DELAY 60"));
  closeOverlay();

  // The last show was at 60.1, so 30 seconds have passed and 60 - 30 = 30 remain.
  at(90.1);
  log().markRead();
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_TRUE(log().containsSinceMark("Cannot Show Ad This Time. Please Wait 30"));

  // 60.5 - 0.5 is exactly 60 in binary floating point, so this tests the boundary itself with no
  // rounding error.
  AdInitializer::LastTime = 0.5;
  at(60.5);
  log().markRead();
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_TRUE(log().containsSinceMark("Cannot Show Ad This Time")) << "exactly the delay is not enough";
  EXPECT_EQ(AdInitializer::LastTime, 0.5);

  at(500.0);
  AdInitializer::ShowAdWithAdEvent(engine(), T::NONE);
  EXPECT_EQ(AdInitializer::LastTime, 0.5) << "nothing chosen does not move the gate";
}

TEST_F(DisplayPointTest, ADisplayPointShowsTheDrawnNetwork) {
  at(100.0);
  // The draw is random, so either network passes. The second call below happens at the same game
  // time, a difference of 0, and is held back by the gate.
  AdInitializer::ShowGameCompleteScreenAdd(engine());  // UnityAd 50, Admob 50
  EXPECT_TRUE(overlayOf(T::UnityAd) || overlayOf(T::Admob));
  EXPECT_TRUE(log().containsSinceMark("Trying To Show AdGameComplete"));
  EXPECT_TRUE(log().containsSinceMark("Trying to Log Flurry Event GameComplete"));
  EXPECT_THAT(ratingEvents, ::testing::ElementsAre("GameComplete"));
  closeOverlay();
  AdInitializer::ShowGameCompleteScreenAdd(engine());
  EXPECT_FALSE(framework->screen().overlayShown()) << "within the delay";
  EXPECT_EQ(ratingEvents.size(), 2U) << "the rating event is reported even when nothing is shown";
}

TEST_F(DisplayPointTest, EveryDisplayPointReportsItsRatingEventsInOrder) {
  AdInitializer::ShowGameStartedAdd(engine());
  AdInitializer::ShowStartButtonPressAdd(engine());
  AdInitializer::ShowSelectionScreenEntredAd(engine());
  AdInitializer::ShowGamePlayStartAdd(engine());
  AdInitializer::ShowGamePausedAdd(engine());
  AdInitializer::ShowGameCompleteScreenAdd(engine());
  AdInitializer::ShowGameFaillScreenAdd(engine());
  AdInitializer::ShowBackToMainMenuScreenAdd(engine());
  AdInitializer::ShowMainMenuExitDialogueAdd(engine());
  AdInitializer::ShowGameplayExitDialogueAdd(engine());
  // Ten calls give six events: game started, selection screen, paused and back to main menu report
  // none.
  EXPECT_THAT(ratingEvents, ::testing::ElementsAre("StartButtonPress", "GameStart", "GameComplete",
                                                   "GameFail", "MainMenuExit", "GameplayExit"));
  EXPECT_TRUE(log().containsSinceMark("Game start"));
  EXPECT_TRUE(log().containsSinceMark("Trying to Log Flurry Event GamePlay Start 0"));
  // The mirrors for scene buttons reach the same points.
  ASSERT_TRUE(AdInitializer::intance);
  EXPECT_FALSE(AdInitializer::intance->call("ShowGameFaillScreenAddNonStatic"));
  // The last event before this call was GameplayExit, so GameFail at the back proves that the call
  // by name got through.
  EXPECT_EQ(ratingEvents.back(), "GameFail");
}

TEST_F(DisplayPointTest, WithNothingReadyTenNetworksAreTriedThenTheLimitIsLogged) {
  framework->sandbox().setFillAll(false);
  frames(5);
  at(100.0);
  AdInitializer::ShowGameplayExitDialogueAdd(engine());  // Admob 100
  // The chain goes round the failure stack and repeats networks until the count reaches 10, where
  // it stops.
  EXPECT_EQ(log().count("Ads Failed Till Now "), 10U);
  EXPECT_EQ(log().count("Reached Failure Limit, NO AD SHOWN"), 1U);
  EXPECT_TRUE(log().containsSinceMark("Next Ad To Show After Failure of Admob is Vungle"));
  EXPECT_TRUE(log().containsSinceMark("Next Ad To Show After Failure of Vungle is UnityAd"));
  EXPECT_FALSE(framework->screen().overlayShown());
  EXPECT_EQ(AdInitializer::CurrentFailureIndex, 10);

  // Opens the time gate again without moving the clock. The log count is cumulative, so a fresh
  // run of ten failures brings it to 20.
  AdInitializer::LastTime = -1.0;
  AdInitializer::ShowGameplayExitDialogueAdd(engine());
  EXPECT_EQ(log().count("Ads Failed Till Now "), 20U) << "every display point starts counting again";
}

TEST_F(DisplayPointTest, TheFailureChainStandsInAndEndsAtANoneSlot) {
  // A network missing from the stack is followed by the first slot, Vungle. Admob holds the last
  // slot, so its successor is the first one again.
  EXPECT_EQ(AdInitializer::FindNextAdEventToShowOnAdEventFailure(engine(), T::Chartboost), T::Vungle)
      << "not in the stack";
  EXPECT_EQ(AdInitializer::FindNextAdEventToShowOnAdEventFailure(engine(), T::Admob), T::Vungle)
      << "wraps round";

  framework->sandbox().setFill(T::Admob, false);
  frames(5);
  at(100.0);
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_TRUE(overlayOf(T::Vungle)) << "the next network of the stack stands in";
  EXPECT_EQ(AdInitializer::LastTime, 100.0);
  closeOverlay();

  // The Gap element names no network and is read as a NONE slot, which makes the stack UnityAd,
  // NONE.
  apply(settingsXml(R"(<FailureStack><AdvertisementType Name="UnityAd"/><Gap/></FailureStack>)"));
  framework->sandbox().setFill(T::UnityAd, false);
  log().markRead();
  AdInitializer::CurrentFailureIndex = 0;
  // Game time is still 100, the same as LastTime, so the gated call would refuse here; this one
  // skips the gate.
  AdInitializer::ShowAdWithAdEventUnconditionally(engine(), T::UnityAd);
  EXPECT_TRUE(log().containsSinceMark("Next Ad To Show After Failure of UnityAd is NONE"));
  EXPECT_EQ(AdInitializer::CurrentFailureIndex, 1) << "a NONE slot ends the chain silently";
  EXPECT_FALSE(log().containsSinceMark("Reached Failure Limit"));
}

TEST_F(DisplayPointTest, AnIconOnlyEventShowsTheIconAndNoInterstitial) {
  at(100.0);
  AdInitializer::ShowSelectionScreenEntredAd(engine());  // IconAd 100
  EXPECT_FALSE(framework->screen().overlayShown());
  EXPECT_TRUE(log().containsSinceMark("Selection Screen None"));
  EXPECT_TRUE(log().containsSinceMark("Showing Icon Ads"));
  EXPECT_NE(engine().findAny("IconAd"), nullptr);
  EXPECT_EQ(AdInitializer::LastTime, -1.0);

  // The icon alone left LastTime at -1, so an interstitial can still pass the gate at the same
  // game time.
  AdInitializer::ShowGamePausedAdd(engine());  // Admob 100, IconAd 0: the icon shows all the same
  EXPECT_TRUE(overlayOf(T::Admob));
  EXPECT_EQ(log().count("Showing Icon Ads"), 2U);
}

TEST_F(DisplayPointTest, AClosedAdmobInterstitialIsRequestedAgain) {
  at(100.0);
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  ASSERT_TRUE(overlayOf(T::Admob));
  EXPECT_TRUE(log().containsSinceMark("Sandbox Admob interstitial shown"));
  framesUntil([this] { return !framework->screen().overlayShown(); });  // headless runs close by themselves
  frames(10);
  EXPECT_TRUE(log().containsSinceMark("Inter did closed...."));
  // One load comes from start-up and the second from the request made after the close.
  EXPECT_EQ(log().count("Inter did Loaded...."), 2U);
  at(200.0);
  AdInitializer::ShowAdWithAdEvent(engine(), T::Admob);
  EXPECT_TRUE(overlayOf(T::Admob));
}

}  // namespace
}  // namespace ringway::testing
