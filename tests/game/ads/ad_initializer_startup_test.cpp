/*
 * Checks how the ad framework starts with a scene's first controller: which settings files it
 * downloads and in what order, what it falls back to, and what it keeps when the server has
 * nothing. Each test decides what the fake server offers before loading the scene, runs start-up,
 * then compares the requested addresses, the log, the static AdInitializer state and the local
 * copy of the settings.
 */
#include <gmock/gmock.h>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/zolt_settings.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

class AdStartUpTest : public AdsFixture {
 protected:
  // Addresses in the order they were asked for, so a test can check both the sequence and that
  // nothing else was fetched.
  std::vector<std::string> requested() const {
    std::vector<std::string> urls;
    for (const auto& request : fetcher->requests()) {
      urls.push_back(request.url);
    }
    return urls;
  }
  /// The position of the first line holding `text`, or the line count when there is none.
  std::size_t lineOf(const std::string& text) {
    const auto& lines = log().lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
      if (lines[i].text.find(text) != std::string::npos) {
        return i;
      }
    }
    return lines.size();
  }
  static constexpr const char* PackageFile = "http://ads.test/advertisement_settings/com.ringway.game.xml";
  static constexpr const char* FallbackFile =
      "http://ads.test/advertisement_settings/Default_RingwayGames.xml";
  static constexpr const char* BrandsFile = "http://ads.test/advertisement_settings/ApplicationBrands.xml";
};

TEST_F(AdStartUpTest, TheFirstControllerStartsTheFrameworkOnceForTheRun) {
  install();
  serveSampleSettings();
  loadAdScene();
  startUp();
  const std::vector<std::string> order{
      "Initializing Frame Rate",    "Tryng Onlien File Read",
      "Requesting For Online File", std::string("Tring To Read From") + PackageFile,
      "Will Initialize ads now",    "All Ad Ids Are Initialized",
      "All Ads Are Loaded"};
  // Comparing neighbours also catches a missing line: lineOf gives the line count for it, and the
  // next pair then fails because no position is greater.
  for (std::size_t i = 1; i < order.size(); ++i) {
    EXPECT_LT(lineOf(order[i - 1]), lineOf(order[i])) << order[i - 1] << " before " << order[i];
  }
  // The last line has no later neighbour to expose its absence, so it is checked against the line
  // count here.
  EXPECT_LT(lineOf("All Ads Are Loaded"), log().lines().size());
  EXPECT_TRUE(AdInitializer::initialized);
  // The fallback address is absent because the package's own file was found.
  EXPECT_THAT(requested(), ElementsAre(PackageFile, BrandsFile));
  EXPECT_EQ(prefs().getInt("TotalLevels"), 50);
  EXPECT_EQ(platform().vSyncCount(), 1);
  EXPECT_EQ(platform().targetFrameRate(), 60);
  EXPECT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 60.0F);
  ASSERT_TRUE(AdInitializer::SelectedBrand);
  EXPECT_EQ(AdInitializer::SelectedBrand->BrandName, "RingwayGames");
  EXPECT_EQ(readText(localCopy()), readText(sampleServer() / "advertisement_settings/com.ringway.game.xml"));
  EXPECT_EQ(AdInitializer::Icons.size(), 2U);

  // Keeps the first controller's handle to show that the second scene puts a new controller in its
  // place while the downloads and the ad loading are not repeated.
  const rw::Handle<AdInitializer> first = AdInitializer::intance;
  loadAdScene("SecondScene");
  frames(5);
  EXPECT_FALSE(AdInitializer::intance == first);
  EXPECT_TRUE(AdInitializer::intance);
  EXPECT_EQ(fetcher->requests().size(), 2U) << "a later scene's controller starts no download";
  EXPECT_EQ(log().count("All Ads Are Loaded"), 1U);
}

TEST_F(AdStartUpTest, AMissingPackageFileFallsBackToTheBrandsDefault) {
  install();
  serveSample("advertisement_settings/Default_RingwayGames.xml");
  serveSample("advertisement_settings/ApplicationBrands.xml");
  loadAdScene();
  startUp();
  // The fallback is asked for after the package file fails, and the brands file still comes last.
  EXPECT_THAT(requested(), ElementsAre(PackageFile, FallbackFile, BrandsFile));
  EXPECT_TRUE(log().containsSinceMark(
      std::string("No Ads File With Package Name Found  Trying To Read Default XML File With Path ") +
      FallbackFile));
  EXPECT_EQ(AdvertisementHandler::GetInstance(engine()).AdEvents.size(), 4U);
  // The package sample gives 60, so 90 shows that the values in use came from the fallback file.
  EXPECT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 90.0F);
  EXPECT_EQ(readText(localCopy()),
            readText(sampleServer() / "advertisement_settings/Default_RingwayGames.xml"))
      << "kept under the package's own name";
}

TEST_F(AdStartUpTest, WithNothingOnTheServerTheLastGoodValuesStayAndStartUpGoesOn) {
  // Written before install so that the saved settings are already there when the framework starts.
  writeText(localCopy(), oneEventXml("Vungle"));
  install();
  loadAdScene();
  startUp();
  // A lost settings file is logged as an error, a lost brands file just as a warning, and start-up
  // finishes after both.
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Error Retrieving Server Ads File"), 1U);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "Error Reading Brand File Online"), 1U);
  EXPECT_TRUE(AdInitializer::initialized);
  EXPECT_EQ(AdInitializer::SelectedBrand, ZOLTSettings::getBrand()) << "the configured brand stays";
  ASSERT_EQ(AdvertisementHandler::GetInstance(engine()).AdEvents.size(), 1U);
  // The failed download must not overwrite or empty the saved copy, which is all the next offline
  // start has to go on.
  EXPECT_EQ(readText(localCopy()), oneEventXml("Vungle"));
}

TEST_F(AdStartUpTest, WithoutTheIdentifiersAssetNoNetworkServes) {
  AdFrameworkSettings bare = defaults();
  // With no asset folder the identifiers keep their built-in values. The package is then the text
  // ANDROID_PACKAGE, and the address served below has to use it.
  bare.assetFolder.clear();
  install(bare);
  fetcher->serve("http://ads.test/advertisement_settings/ANDROID_PACKAGE.xml", oneEventXml("UnityAd"));
  loadAdScene();
  startUp();
  EXPECT_EQ(ZOLTSettings::getANDROID_PACKAGE(), "ANDROID_PACKAGE");
  EXPECT_FLOAT_EQ(AdInitializer::AD_SHOW_DELAY, 60.0F);
  EXPECT_TRUE(log().containsSinceMark("Sandbox UnityAd cannot start without an application key"));
  // Far past the 60 second delay, so the time gate is open and the missing overlay is due to the
  // networks failing.
  engine().time().time = 1000.0;
  AdInitializer::ShowGameCompleteScreenAdd(engine());
  frames(5);
  EXPECT_EQ(log().count("Reached Failure Limit, NO AD SHOWN"), 1U);
  EXPECT_FALSE(framework->screen().overlayShown());
}

}  // namespace
}  // namespace ringway::testing
