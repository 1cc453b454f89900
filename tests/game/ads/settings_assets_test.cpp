/*
 * Checks how the ad settings and the gameplay settings are read from XML in a resource folder, and
 * what stands in when a file or field is missing or bad. Both keep their values in process-wide
 * state, so a test names its folder with UseResourceFolder before it reads values through the
 * getters and problems through TakeLoadReport. Purchase counts are the exception: they come from
 * the preference store at the time of the call.
 */
#include <gmock/gmock.h>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/ads/zolt_settings.hpp"
#include "tests/game/ads/ads_fixture.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

using ::testing::HasSubstr;

std::filesystem::path resources() {
  return std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/ads/Resources";
}

TEST(SettingsAssetsTest, WithoutTheResourcesEverythingRunsOnTheDefaults) {
  // An empty path means no folder at all, so the getters below give the built-in values.
  ZOLTSettings::UseResourceFolder({});
  ZOLTGameplaySettings::UseResourceFolder({});
  EXPECT_FLOAT_EQ(ZOLTSettings::getAD_SHOW_DELAY(), 60.0F);
  EXPECT_EQ(ZOLTSettings::getANDROID_PACKAGE(), "ANDROID_PACKAGE");
  EXPECT_EQ(ZOLTSettings::getNAME(), "NAME");
  EXPECT_EQ(ZOLTSettings::getUNITY_PROJECT_ID_ANDROID(), "UNITY_ADS_ANDROID");
  EXPECT_EQ(ZOLTSettings::getUNITY_PROJECT_ID_IOS(), "UNITY_ADS_ANDROID");
  EXPECT_FALSE(ZOLTSettings::getBrand());
  EXPECT_TRUE(ZOLTSettings::getADS_SERVER_URL().empty());
  EXPECT_THAT(ZOLTSettings::TakeLoadReport(), ::testing::ElementsAre(HasSubstr("No resource \"ZOLT Ids\"")));
  // Built-in ids and empty ones count as placeholders; an id such as "4100001" counts as
  // configured.
  EXPECT_TRUE(ZOLTSettings::IsPlaceholder(ZOLTSettings::getAD_UNIT_ID_ANDROID()));
  EXPECT_TRUE(ZOLTSettings::IsPlaceholder(""));
  EXPECT_FALSE(ZOLTSettings::IsPlaceholder("4100001"));

  EXPECT_EQ(ZOLTGameplaySettings::getTotalNoOfLevels(), 10);
  EXPECT_EQ(ZOLTGameplaySettings::getTargetFrameRate(), 60);
  EXPECT_FLOAT_EQ(ZOLTGameplaySettings::getHoursToCheckBeforeNextReward(), 24.0F);
  EXPECT_TRUE(ZOLTGameplaySettings::getDailyRewardsAllowed());
  EXPECT_EQ(ZOLTGameplaySettings::getMAIN_MENU_NAME(), "MainMenu");
  EXPECT_EQ(ZOLTGameplaySettings::getvSyncType(), vSyncCountType::DontvSync);
  EXPECT_TRUE(ZOLTGameplaySettings::Instance().Products.empty());
}

TEST(SettingsAssetsTest, ThePackagedResourcesGiveTheGameItsValues) {
  ZOLTSettings::UseResourceFolder(resources());
  ZOLTGameplaySettings::UseResourceFolder(resources());
  EXPECT_EQ(ZOLTSettings::getANDROID_PACKAGE(), "com.ringway.game");
  EXPECT_EQ(ZOLTSettings::getNAME(), "Ringway");
  EXPECT_EQ(ZOLTSettings::getBUNDLE_VERSION(), "1.0");
  ASSERT_TRUE(ZOLTSettings::getBrand());
  EXPECT_EQ(ZOLTSettings::getBrand()->BrandName, "RingwayGames");
  EXPECT_FALSE(ZOLTSettings::IsPlaceholder(ZOLTSettings::getUNITY_ADS_ANDROID()));
  // The shipped default is https: a plain-http server is only ever one the player names.
  EXPECT_EQ(ZOLTSettings::getADS_SERVER_URL(), "https://127.0.0.1:8765/");
  EXPECT_TRUE(ZOLTSettings::TakeLoadReport().empty()) << "every field is known";

  EXPECT_EQ(ZOLTGameplaySettings::getTotalNoOfLevels(), 50);
  EXPECT_EQ(ZOLTGameplaySettings::getvSyncType(), vSyncCountType::EqualOfRefreshRate);
  const auto& products = ZOLTGameplaySettings::Instance().Products;
  ASSERT_EQ(products.size(), 6U);
  for (std::size_t i = 0; i < products.size(); ++i) {
    // Ids equal list positions, so getProducts(prefs())[3] and the stored key "Product3" mean the
    // same product.
    EXPECT_EQ(products[i].ProductId, static_cast<int>(i));
  }
  EXPECT_EQ(products[4].ProductName, "Double Ring Coins");
  EXPECT_FALSE(products[4].Consumeable);
  EXPECT_TRUE(ZOLTGameplaySettings::TakeLoadReport().empty());

  // The setter changes the value in memory and leaves the asset alone, as reading the folder again
  // shows.
  ZOLTSettings::SetANDROID_PACKAGE("changed.for.the.run");
  ZOLTSettings::UseResourceFolder(resources());  // a new run starts from the asset again
  EXPECT_EQ(ZOLTSettings::getANDROID_PACKAGE(), "com.ringway.game");
}

TEST(SettingsAssetsTest, BadFieldsAreReportedAndKeepTheirDefaults) {
  TempDir folder;
  writeText(
      folder.path() / "GameplaySettings.xml",
      "<S><TotalLevels>many</TotalLevels><TargetFrameRate>30</TargetFrameRate><vSync>7</vSync>"
      "<Colour>red</Colour><Products><Product><ProductName>A</ProductName><PriceInCoins>x</PriceInCoins>"
      "</Product></Products></S>");
  ZOLTGameplaySettings::UseResourceFolder(folder.path());
  EXPECT_EQ(ZOLTGameplaySettings::getTotalNoOfLevels(), 10);
  EXPECT_EQ(ZOLTGameplaySettings::getTargetFrameRate(), 30);
  EXPECT_EQ(ZOLTGameplaySettings::getvSyncType(), vSyncCountType::DontvSync);
  // One bad price does not cost the whole product: the entry stays in the list with price 0.
  EXPECT_EQ(ZOLTGameplaySettings::Instance().Products.at(0).PriceInCoins, 0);
  // The four are "many" for a number, 7 for vSync, the unknown Colour field and "x" for a price;
  // TargetFrameRate in the same file is still taken.
  EXPECT_EQ(ZOLTGameplaySettings::TakeLoadReport().size(), 4U);

  // Cut off before its closing tags. NAME's text is there, but a file that fails to parse is
  // dropped whole, and the report words this differently from a missing file.
  writeText(folder.path() / "ZOLT Ids.xml", "<ZOLTSettings><NAME>Ringway");
  ZOLTSettings::UseResourceFolder(folder.path());
  EXPECT_EQ(ZOLTSettings::getNAME(), "NAME") << "an unreadable asset counts as none";
  EXPECT_THAT(ZOLTSettings::TakeLoadReport(), ::testing::ElementsAre(HasSubstr("cannot be read")));
}

class GameplayProductsTest : public EngineFixture {};

TEST_F(GameplayProductsTest, ProductsCarryTheCountsStoredAtTheMomentOfTheCall) {
  ZOLTGameplaySettings::UseResourceFolder(resources());
  prefs().setInt("Product3", 6);
  EXPECT_EQ(ZOLTGameplaySettings::getProducts(prefs())[3].PurchasedCount, 6);
  // The count is not cached: the next read sees 9 without a reload, and product 0, with no stored
  // count, reads as 0.
  prefs().setInt("Product3", 9);
  EXPECT_EQ(ZOLTGameplaySettings::getProducts(prefs())[3].PurchasedCount, 9);
  EXPECT_EQ(ZOLTGameplaySettings::getProducts(prefs())[0].PurchasedCount, 0);
  auto& settings = ZOLTGameplaySettings::Instance();
  // Swapping leaves each id with its old product. RefreshProductIds numbers them by position
  // again, so Coin Chest, moved from 1 to 0, gets id 0.
  std::swap(settings.Products[0], settings.Products[1]);
  settings.RefreshProductIds();
  EXPECT_EQ(settings.Products[0].ProductId, 0);
  EXPECT_EQ(settings.Products[0].ProductName, "Coin Chest");
}

}  // namespace
}  // namespace ringway::testing
