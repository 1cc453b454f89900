/*
 * Checks how the update, privacy and information notices are decided from the settings of a run
 * and the history in the preference store. A test calls run() once per simulated launch: shared
 * state is reset, the settings are filled in, and DecideNotices is called by name. The WillShow
 * flags hold the result, while skip counts and shown marks persist in the store and shape the next
 * run.
 */
#include "game/dialogs/notice_dialogues.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/static_calls.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

using Ads = AdInitializer;

/// Each "run" starts the ad controller's shared state afresh, as a launch does, lets `configure`
/// play the settings file's part and then takes the decision; the preference store carries over.
class NoticeDecisionTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    Ads::ResetSharedState();
    ZOLTSettings::UseResourceFolder({});
    // The installed version for tests that do not set their own; it lies below the live 1.5 used
    // in most update cases.
    ZOLTSettings::SetBUNDLE_VERSION("1.4");
    // Registers the operations with this test's engine, so that callStatic() in run() can find
    // DecideNotices by name.
    NoticeDialogues::describe(engine().staticOperations());
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTSettings::UseResourceFolder({});
    Ads::ResetSharedState();
  }

  // The order matters: a reset after configure() would wipe the settings. A failed assertion
  // leaves only this function, so the calling test still continues.
  void run(const std::function<void()>& configure) {
    Ads::ResetSharedState();
    configure();
    ASSERT_TRUE(callStatic(engine(), "NoticeDialogues", "DecideNotices"));
  }

  // Captures its arguments by value, because the returned function runs after this call has ended.
  static std::function<void()> updateNotice(float live, int skipCount) {
    return [live, skipCount] {
      Ads::ShouldShowUpdateDialogue = true;
      Ads::UpdateDialogueVersion = live;
      Ads::UpdateDialogueSkipCount = skipCount;
    };
  }
  static std::function<void()> informationNotice(float version) {
    return [version] {
      Ads::ShouldShowInformationDialogue = true;
      Ads::InformationDialogueVersion = version;
    };
  }
};

TEST_F(NoticeDecisionTest, SkipCountTwoShowsTheUpdateNoticeOnEveryThirdRun) {
  std::vector<bool> shown;
  std::vector<int> saved;
  for (int i = 0; i < 6; ++i) {
    run(updateNotice(1.5F, 2));
    shown.push_back(Ads::WillShowUpdateDialogueOnMainMenu);
    saved.push_back(prefs().getInt(keys::UpdateDialogueSkip));
    // The decision is also written back to the setting, so both flags agree after a run.
    EXPECT_EQ(Ads::ShouldShowUpdateDialogue, shown.back());
  }
  // With a skip count of 2, stored counts 0 and 1 advance to 1 and 2 without a notice; a stored 2
  // shows it and returns to 0.
  EXPECT_EQ(shown, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_EQ(saved, (std::vector<int>{1, 2, 0, 1, 2, 0}));
  // The line carries the count as it was before the run, which is 0 in the first and the fourth.
  EXPECT_EQ(log().count("Current Version 1.4Latest Live Version 1.5 SavedSkipCount 0"), 2U);

  ZOLTSettings::SetBUNDLE_VERSION("1.5");
  run(updateNotice(1.5F, 2));
  EXPECT_EQ(prefs().getInt(keys::UpdateDialogueSkip), 1) << "the count advances when the version is current";
}

struct VersionCase {
  const char* name;
  const char* installed;
  float live;
  bool shown;
};

class UpdateVersionTest : public NoticeDecisionTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(UpdateVersionTest, WithSkipCountZeroTheNoticeShowsOnEveryRunWhileTheInstalledVersionIsLower) {
  ZOLTSettings::SetBUNDLE_VERSION(GetParam().installed);
  for (int i = 0; i < 2; ++i) {
    run(updateNotice(GetParam().live, 0));
    EXPECT_EQ(Ads::WillShowUpdateDialogueOnMainMenu, GetParam().shown) << "run " << i + 1;
  }
  // With nothing to skip, the count never moves, whether or not the notice was shown.
  EXPECT_EQ(prefs().getInt(keys::UpdateDialogueSkip), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpdateVersionTest,
                         ::testing::Values(VersionCase{"Lower", "1.4", 1.5F, true},
                                           VersionCase{"Same", "1.5", 1.5F, false},
                                           VersionCase{"Higher", "2.0", 1.9F, false},
                                           // Decimal numbers: 1.10 is 1.1, below 1.9.
                                           VersionCase{"TenthsNotSemantic", "1.10", 1.9F, true},
                                           VersionCase{"NotANumber", "BUNDLE_VERSION", 1.5F, false}),
                         [](const ::testing::TestParamInfo<VersionCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(NoticeDecisionTest, AnInstalledVersionThatIsNoNumberIsLoggedOnlyWhenAnUpdateIsConsidered) {
  ZOLTSettings::SetBUNDLE_VERSION("BUNDLE_VERSION");
  // No update is requested in this run, so the installed version raises no error although it is
  // unreadable.
  run([] {});
  EXPECT_EQ(log().count(rw::LogLevel::Error, "is not a decimal number"), 0U);
  run(updateNotice(1.5F, 0));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "BUNDLE_VERSION 'BUNDLE_VERSION' is not a decimal number"), 1U);
}

TEST_F(NoticeDecisionTest, ThePrivacyNoticeIsShownOncePerInstallation) {
  const auto privacy = [] { Ads::ShouldShowPrivacyDialogue = true; };
  run(privacy);
  EXPECT_TRUE(Ads::WillShowPrivacyDialogue);
  EXPECT_EQ(prefs().getInt(keys::PrivacyPolicy), 1);
  run(privacy);
  EXPECT_FALSE(Ads::WillShowPrivacyDialogue);
  // The line is logged for the second run too, so it tells that the notice was requested, not that
  // it was shown.
  EXPECT_EQ(log().count("Show Privacy Policy"), 2U);
}

TEST_F(NoticeDecisionTest, TheInformationNoticeIsShownOncePerVersion) {
  const std::vector<std::pair<float, bool>> runs{
      {1.0F, true}, {1.0F, false}, {2.0F, true}, {1.0F, false}, {2.5F, true}};
  // Each version has its own mark in the store. Going back to 1.0 after 2.0 therefore shows
  // nothing, because the mark of 1 is still there.
  for (const auto& [version, shown] : runs) {
    run(informationNotice(version));
    EXPECT_EQ(Ads::WillShowInformationDialogue, shown) << "version " << version;
  }
  // The key ends in the version without trailing zeros: 1.0 gives 1, and 2.5 stays 2.5.
  EXPECT_EQ(prefs().getInt("InformationVersion1"), 1);
  EXPECT_EQ(prefs().getInt("InformationVersion2"), 1);
  EXPECT_EQ(prefs().getInt("InformationVersion2.5"), 1);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Getting InformationVersion1"), 3U);
}

TEST_F(NoticeDecisionTest, ASettingsFileWithoutNoticesDecidesNothingAndStoresNothing) {
  run([] {});
  EXPECT_FALSE(Ads::WillShowUpdateDialogueOnMainMenu);
  EXPECT_FALSE(Ads::WillShowPrivacyDialogue);
  EXPECT_FALSE(Ads::WillShowInformationDialogue);
  // Asks for the key itself, since reading an absent number would look the same as a stored 0. The
  // skip count does not start until an update notice is requested.
  EXPECT_FALSE(prefs().hasKey(keys::UpdateDialogueSkip));
  EXPECT_FALSE(prefs().hasKey(keys::PrivacyPolicy));
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Dont Show"), 1U);
  EXPECT_EQ(log().count("Final Show Update Dialogue Values | False"), 1U);
}

}  // namespace
}  // namespace ringway
