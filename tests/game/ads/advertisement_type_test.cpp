/*
 * Pins how the names of ad networks and ad events turn into enum values and back again: a lookup
 * ignores letter case, and a name it does not know gives a fallback value instead of an error.
 */
#include "game/ads/advertisement_type.hpp"

#include <gtest/gtest.h>

namespace ringway::testing {
namespace {

TEST(AdvertisementTypeTest, FileNamesAreReadInAnyLetterCase) {
  EXPECT_EQ(adTypeFromName("admob"), AdvertisementType::Admob);
  EXPECT_EQ(adTypeFromName("UNITYAD"), AdvertisementType::UnityAd);
  EXPECT_EQ(adTypeFromName("AppLovin"), AdvertisementType::AppLovin);
  EXPECT_EQ(adTypeFromName("None"), AdvertisementType::NONE);
  EXPECT_EQ(adTypeFromName("iconad"), AdvertisementType::IconAd);
  EXPECT_EQ(adEventTypeFromName("gamecomplete"), AdvertisementEventType::GameComplete);
  EXPECT_EQ(adEventTypeFromName("MainMenuExitDialogue"), AdvertisementEventType::MainMenuExitDialogue);
}

TEST(AdvertisementTypeTest, UnknownNetworksAreAdmobAndUnknownEventsDefault) {
  EXPECT_EQ(adTypeFromName("facebook"), AdvertisementType::Admob);
  EXPECT_EQ(adTypeFromName(""), AdvertisementType::Admob);
  // Asked for "facebook", adTypeFromName gives the same Admob as for a real "admob", so a caller
  // that must tell the two apart has to ask knownAdType.
  EXPECT_FALSE(knownAdType("facebook"));
  EXPECT_EQ(adEventTypeFromName("LevelUp"), AdvertisementEventType::Default);
  EXPECT_EQ(nameOf(AdvertisementEventType::GameplayExitDialogue), "GameplayExitDialogue");
  EXPECT_EQ(nameOf(AdvertisementType::UnityAd), "UnityAd");
}

}  // namespace
}  // namespace ringway::testing
