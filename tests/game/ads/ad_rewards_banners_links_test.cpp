/*
 * Drives rewarded videos, banners, web links, sandbox switches and AdColony interstitials through
 * static calls on AdInitializer and AdColonyAdHandler, then checks the ad screen, the preferences,
 * the opened addresses and the log. SetUp brings each test to the same point: a framework with
 * short videos, sample settings served, the ad scene loaded and start-up finished. Tests steer the
 * networks' answers through framework->sandbox(), and where an answer arrives on a later frame
 * they run frames before checking. Coins live in the "TotalCoins" preference, so a reward shows up
 * as a change to that number.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/adcolony_ad_handler.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using T = AdvertisementType;
using ::testing::ElementsAre;

class AdServicesTest : public AdsFixture {
 protected:
  void SetUp() override {
    // The video length has to be set before install takes the settings over. One second keeps a
    // whole video well inside the default 600 frames of framesUntil.
    AdFrameworkSettings settings = defaults();
    settings.sandbox.videoSeconds = 1.0;
    install(std::move(settings));
    // The sample files go on the fetcher before start-up runs its frames, so the download made
    // then finds them.
    serveSampleSettings();
    loadAdScene();
    startUp();
    // Every test starts from 250 coins. One finished video adds 1000, which is where the 1250
    // below comes from.
    prefs().setInt("TotalCoins", 250);
  }
  int coins() { return prefs().getInt("TotalCoins"); }
  /// Plays the rewarded video for coins and lets it run out.
  void watchVideo() {
    // With no video ready no overlay appears, so the wait ends at once, because framesUntil tests
    // its condition before running a frame. The ten frames after it let the placement load again,
    // so watchVideo can be called several times in a row.
    AdInitializer::ShowUnityAdIncentivizedGetCoins(engine());
    framesUntil([this] { return !framework->screen().overlayShown(); });
    frames(10);
  }
};

TEST_F(AdServicesTest, OnlyAFinishedRewardedVideoPaysItsCoins) {
  ASSERT_TRUE(AdInitializer::CanShowUnityAdIncentivized(engine()));
  AdInitializer::ShowUnityAdIncentivizedGetCoins(engine());
  EXPECT_EQ(framework->screen().overlay.kind, AdScreen::OverlayKind::RewardedVideo);
  EXPECT_EQ(coins(), 250) << "nothing is paid before the video has ended";
  // The video lasts one second, so after 30 frames the overlay must still be up with part of that
  // second left.
  frames(30);
  EXPECT_GT(framework->screen().overlay.secondsLeft, 0.0);
  EXPECT_LT(framework->screen().overlay.secondsLeft, 1.0) << "the countdown runs";
  framesUntil([this] { return !framework->screen().overlayShown(); });
  EXPECT_EQ(coins(), 1250);
  EXPECT_TRUE(log().containsSinceMark("The ad was successfully shown."));

  frames(10);  // the placement loads again by itself
  // The forced result is set before the show call because it applies to the next video. From here
  // on the purse must stay at 1250, as no later video in this test finishes.
  framework->sandbox().setNextVideoResult(RewardedResult::Skipped);
  watchVideo();
  EXPECT_EQ(coins(), 1250);
  EXPECT_TRUE(log().containsSinceMark("The ad was skipped before reaching the end."));

  framework->sandbox().setNextVideoResult(RewardedResult::Failed);
  watchVideo();
  EXPECT_EQ(coins(), 1250);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "The ad failed to be shown."), 1U);

  // watchVideo would wait until the overlay is gone, but the skip has to happen while the video is
  // running. This is the second skip of the test, after the forced one, hence the count of 2
  // below.
  AdInitializer::ShowUnityAdIncentivizedGetCoins(engine());
  framework->sandbox().skipVideo();  // the skip button
  frames(5);
  EXPECT_EQ(coins(), 1250);
  EXPECT_EQ(log().count("The ad was skipped before reaching the end."), 2U);
}

TEST_F(AdServicesTest, NoVideoReadyMeansNothingHappens) {
  // Turning the fill off also withdraws the video that is already loaded: the next line expects
  // false with no frame in between. Lower-case "unityad" and "UnityAd" below reach the same
  // network.
  framework->sandbox().setFill("unityad", false);
  EXPECT_FALSE(AdInitializer::CanShowUnityAdIncentivized(engine()));
  watchVideo();
  EXPECT_EQ(coins(), 250);
  // The text is the common start of the success and the skip message, so its absence rules out
  // both.
  EXPECT_FALSE(log().containsSinceMark("The ad was"));
  framework->sandbox().setFill("UnityAd", true);
  // Restoring the fill does not bring a video back at once; the refill needs a few frames.
  frames(10);
  EXPECT_TRUE(AdInitializer::CanShowUnityAdIncentivized(engine())) << "Unity Ads refills by itself";
}

TEST_F(AdServicesTest, TheAppLovinBannerComesFirstAndAdmobStandsIn) {
  // The test has made no show call yet: start-up alone puts the AppLovin banner on the screen.
  EXPECT_TRUE(framework->screen().bannerVisible(T::AppLovin));
  EXPECT_EQ(framework->screen().banner(T::AppLovin)->position, BannerPosition::TopLeft);
  EXPECT_FALSE(framework->screen().bannerVisible(T::Admob));
  AdInitializer::HideBannerView(engine());
  EXPECT_FALSE(framework->screen().bannerVisible(T::AppLovin));

  AdInitializer::ShowBannerView(engine());
  framework->sandbox().setFill(T::AppLovin, false);  // its next refresh fails
  frames(10);
  EXPECT_FALSE(framework->screen().bannerVisible(T::AppLovin));
  EXPECT_TRUE(log().containsSinceMark("LOADBANNERFAILED"));
  EXPECT_TRUE(log().containsSinceMark("Applovin Banner Failed Trying To Show Admob Banner"));
  EXPECT_TRUE(framework->screen().bannerVisible(T::Admob));
  EXPECT_EQ(framework->screen().banner(T::Admob)->position, BannerPosition::Top);
  ASSERT_TRUE(AdInitializer::intance);
  // False is the expected result of this call by name, even though the next line shows that the
  // Admob banner is gone.
  EXPECT_FALSE(AdInitializer::intance->call("HideBannerViewNonStatic"));
  EXPECT_FALSE(framework->screen().bannerVisible(T::Admob));
}

TEST_F(AdServicesTest, PagesOpenOnlyForWebAddresses) {
  AdInitializer::MoreAppsButtonPress(engine());
  AdInitializer::FBButtonClick(engine());
  AdInitializer::RateUsButtonPress(engine());
  EXPECT_THAT(platform().openedUrls(),
              ElementsAre("https://play.google.com/store/apps/developer?id=Ringway+Games",
                          "https://www.facebook.com/ringwaygames",
                          "https://play.google.com/store/apps/details?id=com.ringway.game"));
  // Each round presses the button before and after the address is changed. The first press of the
  // first round opens the sample file's address; later first presses meet the page left by the
  // round before. So "javascript:..." is refused twice, at the end of round one and the start of
  // round two, while the empty address, set last, is refused once. Three pages opened earlier plus
  // the privacy page make 4.
  for (const char* page :
       {"javascript:alert(document.cookie)", "file:///etc/passwd", "intent://x#Intent;end", ""}) {
    AdInitializer::PrivacyPolicyButtonPress(engine());  // the address comes from the downloaded file
    AdInitializer::PrivacyDialogueURL = page;
    AdInitializer::PrivacyPolicyButtonPress(engine());
  }
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Refusing To Open URL |javascript:alert(document.cookie)|"), 2U);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Refusing To Open URL ||"), 1U);
  EXPECT_EQ(platform().openedUrls().size(), 4U) << "only the privacy page from the sample file";
  EXPECT_EQ(platform().openedUrls()[3], "https://www.ringwaygames.com/privacy");

  // The social links come from the selected brand, so without one the Twitter button opens nothing
  // and the count stays at 4.
  AdInitializer::SelectedBrand.reset();
  AdInitializer::TwitterButtonClick(engine());
  EXPECT_EQ(platform().openedUrls().size(), 4U);
  EXPECT_EQ(AdInitializer::GetbundleIdentifier(), "com.ringway.game");
  EXPECT_EQ(AdInitializer::GetproductName(), "Ringway");
}

TEST_F(AdServicesTest, TheSandboxIsControlledByNetworkName) {
  EXPECT_TRUE(framework->sandbox().fills(T::Chartboost));
  // setFill reports whether it knew the name. Case does not matter and "all" is accepted for every
  // network at once, while "iconad" is refused although IconAd is an advertisement type.
  EXPECT_TRUE(framework->sandbox().setFill("chartboost", false));
  EXPECT_FALSE(framework->sandbox().fills(T::Chartboost));
  EXPECT_TRUE(framework->sandbox().setFill("all", true));
  EXPECT_TRUE(framework->sandbox().fills(T::Chartboost));
  EXPECT_FALSE(framework->sandbox().setFill("facebook", false));
  EXPECT_FALSE(framework->sandbox().setFill("iconad", false));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Sandbox: there is no network named 'facebook'"), 1U);

  AdInitializer::ShowCBMoreApps(engine());
  EXPECT_EQ(framework->screen().overlay.kind, AdScreen::OverlayKind::MoreApps);
  framework->sandbox().closeOverlay();
  EXPECT_FALSE(framework->screen().overlayShown());
  // Closing the overlay must leave the screen's keep-awake flag set.
  EXPECT_TRUE(framework->screen().keepScreenOn);
}

TEST_F(AdServicesTest, AnAdColonyInterstitialStaysUntilTheNextOneOrItsExpiry) {
  ASSERT_TRUE(AdColonyAdHandler::HasPreloadedInter());
  AdColonyAdHandler::PlayAd(engine());
  ASSERT_EQ(framework->screen().overlay.network, T::AdColony);
  // The fill goes off while the ad is still playing, so the request for its successor comes back
  // empty. That failure must not clear the held ad, which is why HasPreloadedInter is still true
  // below although the log says it expired.
  framework->sandbox().setFill(T::AdColony, false);  // the next request gets nothing
  framesUntil([this] { return !framework->screen().overlayShown(); });
  frames(10);
  EXPECT_TRUE(log().containsSinceMark("AdColony.Ads.OnClosed called, expired: True"));
  EXPECT_TRUE(log().containsSinceMark("**** Request Ad  Interstetial Zone****"));
  EXPECT_TRUE(AdColonyAdHandler::HasPreloadedInter()) << "the shown one stays until the SDK says otherwise";
  framework->sandbox().setFill(T::AdColony, true);
  // A successful request replaces the expired ad with a fresh one. Turning the fill off then
  // expires that one immediately, without a frame, and this time the handler lets it go.
  AdColonyAdHandler::RequestAdInter(engine());
  frames(10);
  ASSERT_TRUE(AdColonyAdHandler::Ad);
  EXPECT_FALSE(AdColonyAdHandler::Ad->expired);
  framework->sandbox().setFill(T::AdColony, false);
  EXPECT_FALSE(AdColonyAdHandler::HasPreloadedInter()) << "expiring clears it";
}

TEST_F(AdServicesTest, AFailedAdColonyRequestNamesTheZoneItWasFor) {
  framework->sandbox().setFill(T::AdColony, false);
  // The failure arrives some frames after the request and has to carry the currency zone, not the
  // interstitial one, so that the two kinds of request can be told apart.
  AdColonyAdHandler::RequestAdCurrency(engine());
  frames(10);
  EXPECT_TRUE(log().containsSinceMark("OnRequestInterstitialFailedWithZone called, zone: " +
                                      std::string(AdColonyAdHandler::CurrencyZoneID)));
}

TEST_F(AdServicesTest, AVideoOnANearlyFullPurseHoldsAtTheLimit) {
  // The purse holds 2147483637 and the video pays 1000, which would overflow an int. The sum must
  // stop at 2147483647 rather than wrap to a negative number.
  prefs().setInt("TotalCoins", std::numeric_limits<int>::max() - 10);
  watchVideo();
  EXPECT_EQ(coins(), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace ringway::testing
