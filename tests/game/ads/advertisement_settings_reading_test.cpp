/*
 * Feeds settings documents to the shared handler and checks what each block leaves behind in the
 * handler, AdInitializer and ZOLTSettings. The main concern is what happens to old values: events
 * and the brand name are replaced by each read, while identifiers, icons and notices can outlive a
 * document that does not mention them. Several tests therefore apply two or more documents in a
 * row, and their order matters. No scene is loaded and no frames are run, because apply takes
 * effect before it returns.
 */
#include <gmock/gmock.h>

#include <limits>
#include <pugixml.hpp>

#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/zolt_settings.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using T = AdvertisementType;
using ::testing::ElementsAre;

class SettingsReadingTest : public AdsFixture {
 protected:
  void SetUp() override { install(); }
  AdvertisementHandler& handler() { return AdvertisementHandler::GetInstance(engine()); }
};

TEST_F(SettingsReadingTest, EventsAreReadInFileOrderWithTheirEntriesAndSkipCounts) {
  // Moves the mark past the messages from installing, so the checks since the mark see only what
  // comes later.
  log().markRead();
  // One document combines the awkward cases: an event nested in a wrapper, a second event of the
  // same name in other letter case, an unknown event name, a skip count and a share that are
  // words, and a missing skip count.
  apply(settingsXml(R"(
    <Wrapper>
      <Advertisement Name="gameComplete"><SkipCount>2</SkipCount>
        <AdvertisementType Name="unityad"><Percentage>30</Percentage></AdvertisementType>
        <Note>ignored</Note>
        <AdvertisementType Name="facebook"><Percentage>30</Percentage></AdvertisementType>
      </Advertisement>
    </Wrapper>
    <Advertisement Name="GameComplete"><SkipCount>0</SkipCount>
      <AdvertisementType Name="Vungle"><Percentage>100</Percentage></AdvertisementType></Advertisement>
    <Advertisement Name="LevelUp"><SkipCount>two</SkipCount>
      <AdvertisementType Name="Admob"><Percentage>lots</Percentage></AdvertisementType></Advertisement>
    <Advertisement Name="GameFail">
      <AdvertisementType Name="Admob"><Percentage>100</Percentage></AdvertisementType></Advertisement>)"));
  const auto& events = handler().AdEvents;
  // The nested event is found and the second GameComplete is kept in the list as well, so all four
  // count.
  ASSERT_EQ(events.size(), 4U);
  EXPECT_EQ(events[0].RawName, "gameComplete");
  EXPECT_EQ(events[0].DefinedName, AdvertisementEventType::GameComplete);
  EXPECT_EQ(events[0].SkipCount, 2);
  ASSERT_EQ(events[0].Advertisements.size(), 2U);
  EXPECT_EQ(events[0].Advertisements[0].Type, T::UnityAd);
  EXPECT_EQ(events[0].Advertisements[1].Type, T::Admob) << "an unknown network counts as Admob";
  EXPECT_EQ(events[0].Advertisements[1].RawType, "facebook");
  EXPECT_EQ(events[0].MaximumPercentage, 60);
  // The address is compared, not the content: the handler returns a pointer into AdEvents, so it
  // should not be kept across another read.
  EXPECT_EQ(handler().GetAdvertisementEventWithType(AdvertisementEventType::GameComplete), &events[0])
      << "of two events with one name only the first is used";
  // An unknown event name does not drop the event. It becomes Default and keeps its place in the
  // list.
  EXPECT_EQ(events[2].DefinedName, AdvertisementEventType::Default);
  EXPECT_EQ(events[2].SkipCount, 0);
  EXPECT_EQ(events[2].Advertisements[0].Percentage, 0) << "a share that is no number is never drawn";
  // A missing count is logged as an error but read as 0, which means no request is skipped.
  EXPECT_EQ(events[3].SkipCount, 0);
  EXPECT_TRUE(log().containsSinceMark("I Am Event Of Name gameComplete Skip Count 2"));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Skip Count Of Event LevelUp Is Not A Whole Number"), 1U);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Skip Count Of Event GameFail Is Missing"), 1U);
}

TEST_F(SettingsReadingTest, SharesSummingBeyondTheLargestNumberStopThere) {
  // Adding 50 to 2147483647 would overflow, so the running total stays at the largest int.
  // Vungle's range then starts and ends at that value and is empty, while Admob keeps the whole
  // range.
  apply(settingsXml(R"(
    <Advertisement Name="GameComplete"><SkipCount>0</SkipCount>
      <AdvertisementType Name="Admob"><Percentage>2147483647</Percentage></AdvertisementType>
      <AdvertisementType Name="Vungle"><Percentage>50</Percentage></AdvertisementType>
    </Advertisement>)"));
  const AdvertisementEvent& event = handler().AdEvents.at(0);
  constexpr int Largest = std::numeric_limits<int>::max();
  EXPECT_EQ(event.MaximumPercentage, Largest);
  EXPECT_EQ(event.Advertisements.at(1).RandomRangeStart, Largest);
  EXPECT_EQ(event.Advertisements.at(1).RandomRangeEnd, Largest) << "past the largest total: never chosen";
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(handler().GetAdTypeToShowAtAdEvent(engine(), AdvertisementEventType::GameComplete), T::Admob);
  }
}

TEST_F(SettingsReadingTest, TheFailureStackHasOneSlotPerChildAndDefaultsWithoutOne) {
  // Four children give four slots. The named networks fill them from the front in file order, and
  // the slot of the unrelated element ends up as NONE at the back.
  apply(settingsXml(R"(<FailureStack><AdvertisementType Name="UnityAd"/><AdvertisementType Name="applovin"/>
                         <Other/><AdvertisementType Name="Admob"/></FailureStack>)"));
  EXPECT_THAT(handler().FailureStack, ElementsAre(T::UnityAd, T::AppLovin, T::Admob, T::NONE));
  EXPECT_TRUE(log().containsSinceMark("Reading Failure Stack From Online File"));
  EXPECT_TRUE(log().containsSinceMark("Failure Stack Will Be UnityAd, AppLovin, Admob, NONE"));

  // An empty stack brings in the default order of five networks and does not keep the stack from
  // the previous document.
  apply(settingsXml("<FailureStack/>"));
  EXPECT_THAT(handler().FailureStack, ElementsAre(T::Vungle, T::UnityAd, T::AppLovin, T::AdColony, T::Admob));
  // Two stacks in one document are joined in file order; the second does not replace the first.
  apply(settingsXml(R"(<FailureStack><AdvertisementType Name="Chartboost"/></FailureStack>
                       <FailureStack><AdvertisementType Name="Vungle"/></FailureStack>)"));
  EXPECT_THAT(handler().FailureStack, ElementsAre(T::Chartboost, T::Vungle));
}

TEST_F(SettingsReadingTest, IdentifiersKeepWithoutTheirBlockAndClearWithoutTheirKey) {
  // The first use of the handler reads the stored settings. Without this call that read would
  // happen inside apply and could overwrite the "-before" values set below.
  handler();  // reads the shipped copy first
  // Each marker stands for one case: AdColony's block is absent, Admob's banner key gets a new
  // value, Admob's interstitial key is missing from a present block, and Vungle's block is spelled
  // in lower case.
  ZOLTSettings::SetADCOLONY_APP_ID_ANDROID("colony-before");
  ZOLTSettings::SetAD_UNIT_ID_ANDROID("banner-before");
  ZOLTSettings::SetAD_UNIT_ID_INTERSTETIAL_ANDROID("inter-before");
  ZOLTSettings::SetVUNGLE_APP_ID_ANDROID("vungle-before");
  apply(settingsXml(R"(<AdShowDelay Value="45.5"/>
    <AdvertisementIDs>
      <AdvertisementID Name="Admob">
        <AdvertisementIDName Name="AdmobAdUnitBannerID"><Value>banner-new</Value></AdvertisementIDName>
      </AdvertisementID>
      <AdvertisementID Name="vungle">
        <AdvertisementIDName Name="VungleAppIDs"><Value>ignored</Value></AdvertisementIDName>
      </AdvertisementID>
      <AdvertisementID Name="UnityAd">
        <AdvertisementIDName Name="UnityAds"><Value>  </Value></AdvertisementIDName>
      </AdvertisementID>
      <AdvertisementID Name="Chartboost">
        <AdvertisementIDName Name="AppID"><Value>cb-app</Value></AdvertisementIDName>
        <AdvertisementIDName Name="AppSignature"><Value>cb-sig</Value></AdvertisementIDName>
      </AdvertisementID>
    </AdvertisementIDs>)"));
  EXPECT_EQ(ZOLTSettings::getAD_UNIT_ID_ANDROID(), "banner-new");
  // A present block takes charge of its identifiers: one without a key is cleared, not left at
  // "inter-before".
  EXPECT_EQ(ZOLTSettings::getAD_UNIT_ID_INTERSTETIAL_ANDROID(), "") << "key missing from a present block";
  EXPECT_EQ(ZOLTSettings::getADCOLONY_APP_ID_ANDROID(), "colony-before") << "block absent";
  // Identifier blocks are matched by exact letter case, unlike event and network names, so this
  // block counts as absent.
  EXPECT_EQ(ZOLTSettings::getVUNGLE_APP_ID_ANDROID(), "vungle-before") << "\"vungle\" is not \"Vungle\"";
  // The value holds only two spaces and is treated as empty. An empty value keeps the old
  // identifier, whereas a missing key clears it.
  EXPECT_EQ(ZOLTSettings::getUNITY_ADS_ANDROID(), "4100001") << "an empty value leaves the identifier";
  EXPECT_EQ(framework->chartboostSettings().AndroidAppId, "cb-app");
  EXPECT_EQ(framework->chartboostSettings().AndroidAppSignature, "cb-sig");
  EXPECT_FLOAT_EQ(ZOLTSettings::getAD_SHOW_DELAY(), 45.5F);
  EXPECT_TRUE(log().containsSinceMark("AdmobAdUnitBannerID banner-new"));

  log().markRead();
  // This document has no identifier block and a delay that is not a number. Both the delay of 45.5
  // and the banner identifier must come through unchanged.
  apply(settingsXml(R"(<AdShowDelay Value="soon"/>)"));
  EXPECT_TRUE(log().containsSinceMark("Using Hard Coded Ads 0"));
  EXPECT_FLOAT_EQ(ZOLTSettings::getAD_SHOW_DELAY(), 45.5F);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "AdShowDelay Is Not A Number"), 1U);
  EXPECT_EQ(ZOLTSettings::getAD_UNIT_ID_ANDROID(), "banner-new");
}

TEST_F(SettingsReadingTest, IconsAndNoticesStayUntilAFileSetsThemAgain) {
  // The second icon lies one level deeper, inside Art, and must still be paired with the store
  // address of its own IconAd. Two update notices are given to show which one counts.
  apply(settingsXml(R"(<ApplicationBrandName Value="RingwayKids"/>
    <AdvertisementIcons><DelayPerAd Value="3.5"/><Icons>
      <IconAd><Icon Value="http://a/1.png"/><PlayStoreURL Value="https://store/1"/></IconAd>
      <IconAd><Art><Icon Value="http://a/2.png"/></Art><PlayStoreURL Value="https://store/2"/></IconAd>
    </Icons></AdvertisementIcons>
    <UpdateVersionDialogue><SkipCount>2</SkipCount><Text>old</Text><LiveVersion Value="1.5"/></UpdateVersionDialogue>
    <UpdateVersionDialogue><SkipCount>1</SkipCount><Text>new</Text><LiveVersion Value="1.9"/></UpdateVersionDialogue>
    <InformationDialogue><Heading>Hi</Heading><Text>News</Text><InformationVersion>2</InformationVersion></InformationDialogue>
    <PrivacyDialogue><Text>Data</Text><PrivacyURL>https://ringway.test/privacy</PrivacyURL></PrivacyDialogue>)"));
  EXPECT_EQ(handler().ApplicationBrandNameSTR, "RingwayKids");
  EXPECT_FLOAT_EQ(AdInitializer::DelayPerIconAd, 3.5F);
  EXPECT_THAT(AdInitializer::Icons, ElementsAre(IconAd{"http://a/1.png", "https://store/1"},
                                                IconAd{"http://a/2.png", "https://store/2"}));
  EXPECT_TRUE(log().containsSinceMark("Icon http://a/2.png"));
  EXPECT_TRUE(AdInitializer::ShouldShowUpdateDialogue);
  // The skip count, the text and the version all come from the second notice, so nothing of the
  // first remains.
  EXPECT_EQ(AdInitializer::UpdateDialogueText, "new") << "the last element wins";
  EXPECT_EQ(AdInitializer::UpdateDialogueSkipCount, 1);
  EXPECT_FLOAT_EQ(AdInitializer::UpdateDialogueVersion, 1.9F);
  EXPECT_TRUE(log().containsSinceMark("Update Dialue Values Are True | 1.9 | 1 | new"));
  EXPECT_TRUE(AdInitializer::ShouldShowInformationDialogue);
  EXPECT_EQ(AdInitializer::InformationDialogueHeading, "Hi");
  EXPECT_FLOAT_EQ(AdInitializer::InformationDialogueVersion, 2.0F);
  EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue);
  EXPECT_EQ(AdInitializer::PrivacyDialogueURL, "https://ringway.test/privacy");

  // This document leaves out the brand name, the icons and the other notices, and its only notice
  // lacks LiveVersion. The brand name falls back to empty, while the rest keeps the values of the
  // first document.
  apply(settingsXml(
      R"(<UpdateVersionDialogue><SkipCount>0</SkipCount><Text>no version</Text></UpdateVersionDialogue>)"));
  EXPECT_EQ(handler().ApplicationBrandNameSTR, "") << "always assigned";
  EXPECT_EQ(AdInitializer::Icons.size(), 2U);
  EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue) << "a read never turns a notice off";
  // An incomplete notice is ignored as a whole: neither its text nor its skip count of 0 is meant
  // to replace the earlier values.
  EXPECT_EQ(AdInitializer::UpdateDialogueText, "new") << "an update notice without LiveVersion sets nothing";
}

TEST_F(SettingsReadingTest, TheBrandNamedBySettingsIsTakenFromTheBrandsFile) {
  pugi::xml_document brands;
  ASSERT_TRUE(brands.load_file((sampleServer() / "advertisement_settings/ApplicationBrands.xml").c_str()));
  // The unknown name is tried first, while no brand is selected, so the check shows that a failed
  // search does not pick some other brand from the file.
  AdvertisementHandler::LoadBrandSettingsFromXMLDocument(engine(), brands, "NoSuchBrand");
  EXPECT_FALSE(AdInitializer::SelectedBrand);
  AdvertisementHandler::LoadBrandSettingsFromXMLDocument(engine(), brands, "RingwayKids");
  ASSERT_TRUE(AdInitializer::SelectedBrand);
  EXPECT_EQ(AdInitializer::SelectedBrand->BrandName, "RingwayKids");
  EXPECT_EQ(AdInitializer::SelectedBrand->FB_URL, "https://www.facebook.com/ringwaykids");
  // The brand is reachable from both places, and they must agree after a successful load.
  EXPECT_EQ(ZOLTSettings::getBrand(), AdInitializer::SelectedBrand);
  EXPECT_TRUE(log().containsSinceMark("Found Brand"));
  EXPECT_TRUE(log().containsSinceMark("Brand Settings From Server | RingwayKids | "));
}

}  // namespace
}  // namespace ringway::testing
