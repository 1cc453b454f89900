/*
 * Builds the rating and notice dialogs in an otherwise bare "Menu" scene and checks what their
 * buttons do. The rating dialog is opened by a call on the placed component, while the notices
 * open when a static flag is raised and a frame passes. Buttons are found by name and invoked,
 * then the tests read the results: the dialog gone, the time scale back at 1, the addresses opened
 * and the errors logged. The flags and texts are shared statics, so they are reset around each
 * test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/dialogs/notice_dialogs.hpp"
#include "content/dialogs/rating_dialog.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/zolt_settings.hpp"
#include "game/dialogs/rating_dialogue_handler.hpp"
#include "game/dialogs/rating_system.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

using Ads = AdInitializer;

class DialogsContentTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // These statics outlive a test, so a flag or text left set by one would open or fill a dialog
    // in the next.
    Ads::ResetSharedState();
    ZOLTSettings::UseResourceFolder({});
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTSettings::UseResourceFolder({});
    Ads::ResetSharedState();
  }

  /// Clicks the button named `name` (anywhere in the loaded scenes) as a touch would.
  void click(const std::string& name) {
    // The listeners are invoked directly, so no pointer position matters. A failed ASSERT here
    // leaves only this helper, and the calling test goes on. The frame at the end lets the engine
    // act on the click before the caller looks.
    rw::GameObject* object = engine().find(name);
    ASSERT_NE(object, nullptr) << name;
    auto* button = object->getComponent<rw::ui::Button>();
    ASSERT_NE(button, nullptr) << name;
    button->onClick.invoke();
    frames(1);
  }
  // A missing object or text gives "<missing>", so the comparison fails with a readable message
  // instead of a null dereference.
  std::string textOf(const std::string& name) {
    rw::GameObject* object = engine().find(name);
    auto* text = object != nullptr ? object->getComponent<rw::ui::Text>() : nullptr;
    return text != nullptr ? text->text : "<missing>";
  }
};

TEST_F(DialogsContentTest, TheRatingSystemCountsTheGamesEventsAndItsDialogButtonsReachTheHandler) {
  loadScene("Menu", [](rw::Scene& scene) { content::dialogs::placeRatingSystem(scene); });
  RatingSystem* rating = RatingSystem::Instance.get();
  ASSERT_NE(rating, nullptr);
  // Only names that the display points and the coin purchases report can ever count.
  const std::set<std::string> reported{"StartButtonPress", "GameStart",    "GameComplete",   "GameFail",
                                       "MainMenuExit",     "GameplayExit", "AnyCoinPurchase"};
  ASSERT_FALSE(rating->RatingEvents.empty());
  for (const RateEvent& event : rating->RatingEvents) {
    EXPECT_TRUE(reported.contains(event.RateEventName)) << event.RateEventName;
    EXPECT_GT(event.RateEventLimit, 0) << event.RateEventName;
  }

  // Each button closes the dialog without a binding error; rate also opens the store page.
  for (const char* button : {"NotNowButton", "RemindMeLaterButton", "RateButton"}) {
    // Each click closes the dialog, so it is opened afresh for every button.
    rating->ShowRatingUnconditionaly();
    frames(1);
    ASSERT_NE(engine().find("RatingDialogue"), nullptr);
    EXPECT_FLOAT_EQ(engine().timeScale(), RatingDialogueHandler::OpenTimeScale);
    click(button);
    EXPECT_EQ(engine().find("RatingDialogue"), nullptr) << button;
    EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F);
  }
  // The list of addresses grows over the whole loop, so a size of one means that only one of the
  // three buttons opened a page.
  EXPECT_EQ(platform().openedUrls().size(), 1U);
  EXPECT_EQ(prefs().getInt(keys::RatingSystemDisabled), 1);
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
}

TEST_F(DialogsContentTest, TheNoticeChecksOpenTheThreeDialogsWithTheSettingsFilesTexts) {
  Ads::UpdateDialogueText = "Version 2 is out";
  Ads::PrivacyDialogueText = "We keep your data safe";
  Ads::PrivacyDialogueURL = "https://ringway.example/privacy";
  Ads::InformationDialogueHeading = "Tournament";
  Ads::InformationDialogueText = "This weekend only";
  loadScene("Menu", [](rw::Scene& scene) { content::dialogs::placeNoticeChecks(scene); });
  Ads::WillShowUpdateDialogueOnMainMenu = true;
  Ads::WillShowPrivacyDialogue = true;
  Ads::WillShowInformationDialogue = true;
  // All three flags are up together, so the dialogs must be able to stand open side by side while
  // their texts are read.
  frames(2);

  EXPECT_EQ(textOf("UpdateText"), "Version 2 is out");
  EXPECT_EQ(textOf("PrivacyText"), "We keep your data safe");
  EXPECT_EQ(textOf("InformationHeading"), "Tournament");
  EXPECT_EQ(textOf("InformationText"), "This weekend only");

  // The click order fixes the order of the addresses expected below: the store page, then the
  // privacy page. The information button adds none.
  click("UpdateButton");
  click("PrivacyButton");
  click("InformationOkButton");
  for (const char* dialog : {"UpdateDialogue", "PrivacyDialogue", "InformationDialogue"}) {
    EXPECT_EQ(engine().find(dialog), nullptr) << dialog;
  }
  EXPECT_EQ(platform().openedUrls(),
            (std::vector<std::string>{Ads::StorePageUrl(), "https://ringway.example/privacy"}));
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
}

TEST_F(DialogsContentTest, EveryOtherNoticeButtonCloses) {
  loadScene("Menu", [](rw::Scene& scene) { content::dialogs::placeNoticeChecks(scene); });
  // Each entry pairs the flag that makes a notice due with the buttons to try on it. The flag is
  // raised again for every button, which makes five openings in all.
  const std::vector<std::pair<bool*, std::vector<const char*>>> notices{
      {&Ads::WillShowUpdateDialogueOnMainMenu, {"UpdateNotNowButton", "UpdateCloseButton"}},
      {&Ads::WillShowPrivacyDialogue, {"PrivacyOkButton", "PrivacyCloseButton"}},
      {&Ads::WillShowInformationDialogue, {"InformationCloseButton"}},
  };
  for (const auto& [due, buttons] : notices) {
    for (const char* button : buttons) {
      *due = true;
      frames(1);
      // The scale gets a known value other than 1, so reading 1 after the click shows that the
      // click put it back.
      engine().setTimeScale(0.5F);
      click(button);
      EXPECT_FLOAT_EQ(engine().timeScale(), 1.0F) << button;
    }
  }
  EXPECT_TRUE(platform().openedUrls().empty());
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
  EXPECT_EQ(engine().find("UpdateDialogue"), nullptr);
}

}  // namespace
}  // namespace ringway
