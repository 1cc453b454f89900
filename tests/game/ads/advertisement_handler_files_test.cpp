/*
 * Follows the settings text through its sources: the local copy, the copy shipped with the assets,
 * the built-in text and a downloaded text. Whichever source is used must leave a readable local
 * copy for the next run, and a bad download must change neither the file nor the events in memory.
 * Calling install again within a test stands for the next run of the game, with the files of the
 * run before still in place.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::HasSubstr;

class AdvertisementFilesTest : public AdsFixture {
 protected:
  // The first call after an install reads the settings files. Some tests therefore call it just
  // for that effect, and files must be written before it.
  AdvertisementHandler& handler() { return AdvertisementHandler::GetInstance(engine()); }
  static std::string shipped() { return readText(assets() / "ads/ZOLTAds/ManualXML/com.ringway.game.xml"); }
};

TEST_F(AdvertisementFilesTest, WithoutALocalCopyTheShippedCopyIsStoredAndApplied) {
  install();
  // This call triggers the read. The missing local copy is logged as an error even though the
  // shipped one takes over.
  EXPECT_EQ(handler().AdEvents.size(), 10U);
  EXPECT_EQ(log().count(rw::LogLevel::Error,
                        "No File Found At Persistance Storage... Trying To Save Assets File To Storage"),
            1U);
  EXPECT_EQ(readText(localCopy()), shipped());
}

TEST_F(AdvertisementFilesTest, TheLocalCopyComesFirstAndAnUnreadableOneFallsBack) {
  writeText(localCopy(), oneEventXml("Vungle"));
  install();
  ASSERT_EQ(handler().AdEvents.size(), 1U);
  EXPECT_TRUE(log().containsSinceMark("Read File Done"));
  EXPECT_EQ(handler().AdEvents[0].Advertisements[0].Type, AdvertisementType::Vungle);

  // The text breaks off inside a tag, so it cannot be parsed. The fallback also overwrites the
  // broken file, so the run after this one starts from a readable copy.
  writeText(localCopy(), "<AdvertisementSettings><Advertisement");
  install();
  EXPECT_EQ(handler().AdEvents.size(), 10U) << "the shipped copy stands in";
  EXPECT_EQ(readText(localCopy()), shipped());
}

TEST_F(AdvertisementFilesTest, WithNoCopyAtAllTheBuiltInTextServesFromTheNextRun) {
  AdFrameworkSettings bare = defaults();
  // With no asset folder neither the shipped settings nor the package name can be found, so the
  // local file carries the name ANDROID_PACKAGE.
  bare.assetFolder.clear();
  install(bare);
  EXPECT_TRUE(handler().AdEvents.empty()) << "this run starts with no events";
  // A request on a handler without events must yield NONE and not fail.
  EXPECT_EQ(handler().GetAdTypeToShowAtAdEvent(engine(), AdvertisementEventType::GameComplete),
            AdvertisementType::NONE);
  EXPECT_EQ(log().count(rw::LogLevel::Error,
                        "No File Found At Assets As Well... Trying To Save Hard Coded XML To Storage"),
            1U);
  EXPECT_EQ(readText(localCopy("ANDROID_PACKAGE")), AdvertisementHandler::GetFileXMLData())
      << "without the asset the package name is its field's name";

  // The first run only stored the built-in text without applying it. This install finds it as an
  // ordinary local copy and reads its four events.
  install(bare);  // the next run
  const auto& events = handler().AdEvents;
  ASSERT_EQ(events.size(), 4U);
  EXPECT_EQ(events[0].RawName, "GameComplete");
  EXPECT_EQ(events[1].RawName, "GameFail");
  EXPECT_EQ(events[2].RawName, "PlayButtonPress");
  EXPECT_EQ(events[2].Advertisements[0].Type, AdvertisementType::Chartboost);
  EXPECT_EQ(events[2].MaximumPercentage, 100);
  EXPECT_EQ(events[3].RawName, "GameplayHome");
  EXPECT_EQ(events[3].MaximumPercentage, 100);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Is Missing"), 3U) << "three events carry no SkipCount";
}

TEST_F(AdvertisementFilesTest, AFailedReplacementLeavesTheOldCopyWhole) {
  writeText(localCopy(), oneEventXml("Vungle"));
  install();
  const std::string before = readText(localCopy());
  // Something occupies the temporary file's place, so the new copy cannot be written.
  const std::filesystem::path blocker = localCopy().string() + ".tmp-" + std::to_string(::getpid());
  // A directory cannot be opened as a file, so writing the new copy fails before the old one is
  // touched.
  std::filesystem::create_directory(blocker);
  EXPECT_FALSE(handler().ReplaceLocalXMLFileWithFileData(log(), oneEventXml("Admob")));
  EXPECT_EQ(readText(localCopy()), before);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Cannot Save The Ads File, The Last Copy Stays"), 1U);

  // The blocker must go first: it would make the second attempt fail too, and the search for
  // leftover temporary files below would find it.
  std::filesystem::remove(blocker);
  EXPECT_TRUE(handler().ReplaceLocalXMLFileWithFileData(log(), oneEventXml("Admob")));
  EXPECT_EQ(readText(localCopy()), oneEventXml("Admob"));
  for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
    EXPECT_THAT(entry.path().filename().string(), ::testing::Not(HasSubstr(".tmp-")))
        << "no temporary file is left";
  }
}

TEST_F(AdvertisementFilesTest, ADownloadedTextThatIsNoSettingsChangesNothing) {
  writeText(localCopy(), oneEventXml("Vungle"));
  install();
  // The first three texts fail to parse: empty, plain words and an unclosed element. The fourth
  // parses but holds no settings, so it has to be caught by a separate check with its own message.
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"", "Not Well-Formed XML"},
      {"Service unavailable", "Not Well-Formed XML"},
      {"<AdvertisementSettings><Advertisement Name=\"GameComplete\">", "Not Well-Formed XML"},
      {"<html><body><h1>Welcome to nginx!</h1></body></html>", "Holds No Advertisement Settings"},
  };
  for (const auto& c : cases) {
    // Three cases share one message, so each round compares with the count taken just before it
    // rather than with a fixed number.
    const std::size_t before = log().count(rw::LogLevel::Error, c.error);
    EXPECT_FALSE(handler().ReadFileFromXMLData(engine(), c.text)) << c.text;
    EXPECT_EQ(log().count(rw::LogLevel::Error, c.error), before + 1) << c.text;
    ASSERT_EQ(handler().AdEvents.size(), 1U) << c.text;
    EXPECT_EQ(handler().AdEvents[0].Advertisements[0].Type, AdvertisementType::Vungle);
    EXPECT_EQ(readText(localCopy()), oneEventXml("Vungle")) << c.text;
  }
  // A good text changes both sides at once: the events in memory and the local copy on disk.
  EXPECT_TRUE(handler().ReadFileFromXMLData(engine(), oneEventXml("Chartboost")));
  EXPECT_EQ(handler().AdEvents[0].Advertisements[0].Type, AdvertisementType::Chartboost);
  EXPECT_EQ(readText(localCopy()), oneEventXml("Chartboost"));
}

TEST_F(AdvertisementFilesTest, ANoticeDroppedByTheDownloadStaysForTheRunOnly) {
  writeText(
      localCopy(),
      settingsXml("<PrivacyDialogue><Text>t</Text><PrivacyURL>https://p</PrivacyURL></PrivacyDialogue>"));
  install();
  handler();
  EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue);
  // The new text has no privacy notice, but reading only turns notices on, so the flag set by the
  // first read survives. The second install starts the flag afresh, and the stored copy no longer
  // sets it.
  ASSERT_TRUE(handler().ReadFileFromXMLData(engine(), oneEventXml("Admob")));
  EXPECT_TRUE(AdInitializer::ShouldShowPrivacyDialogue);
  install();  // the next run reads the new copy
  handler();
  EXPECT_FALSE(AdInitializer::ShouldShowPrivacyDialogue);
}

}  // namespace
}  // namespace ringway::testing
