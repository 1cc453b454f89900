/*
 * Covers four small menu components: a quality drop-down, a welcome note, an icon driven by a
 * toggle, and a handler that retries until the ad framework is ready. Settings are checked through
 * the preference store and the platform. Time passes only by running frames, 60 to the second, so
 * the waits are checked before and after their deadlines.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/menus/main_menu_handler.hpp"
#include "game/menus/quality_settings_drop_down.hpp"
#include "game/menus/togle_handler.hpp"
#include "game/menus/welcome_note.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class MenuSettingsComponentsTest : public testing::EngineFixture {
 protected:
  void TearDown() override {
    EngineFixture::TearDown();
    // The flag is static and would otherwise stay set for the next test, which could then find the
    // framework ready too early.
    AdInitializer::initialized = false;
  }
  rw::Handle<QualitySettingsDropDown> quality() {
    rw::Handle<QualitySettingsDropDown> q;
    loadScene("Settings", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Quality");
      o.addComponent<rw::ui::Dropdown>().options = {"Low", "Medium", "High"};
      // The component's Quality handle is not assigned here, so the component has to pick up the
      // Dropdown on its own object.
      q = o.addComponent<QualitySettingsDropDown>().handleAs<QualitySettingsDropDown>();
    });
    frames(1);
    return q;
  }
};

TEST_F(MenuSettingsComponentsTest, QualityLevelOneOnFirstStartAppliedAtOnce) {
  auto q = quality();
  EXPECT_EQ(prefs().getInt(keys::QualityLevel), 1);
  EXPECT_EQ(q->Quality->value(), 1);
  EXPECT_EQ(platform().qualityLevel(), 1);
  // SetValue takes no argument and reads the drop-down, so the drop-down is moved first. Index 2
  // then reaches both the store and the platform.
  q->Quality->setValue(2);
  q->SetValue();
  EXPECT_EQ(prefs().getInt(keys::QualityLevel), 2);
  EXPECT_EQ(platform().qualityLevel(), 2);
  q->ResetToDefault();
  EXPECT_EQ(prefs().getInt(keys::QualityLevel), 1);
  EXPECT_EQ(platform().qualityLevel(), 1);
}

TEST_F(MenuSettingsComponentsTest, AStoredQualityIsShownAndApplied) {
  // A stored 0 is a real choice and must not be mistaken for an absent key, which gives level 1.
  prefs().setInt(keys::QualityLevel, 0);
  auto q = quality();
  EXPECT_EQ(q->Quality->value(), 0);
  EXPECT_EQ(platform().qualityLevel(), 0);
}

class WelcomeNoteTest : public testing::EngineFixture {
 protected:
  void build() {
    loadScene("Menu", [this](rw::Scene& s) {
      rw::GameObject& dialog = s.create("WelcomeDialogue");
      dialog.setActive(false);
      auto& n = s.create("WelcomeNote").addComponent<WelcomeNote>();
      n.WelcomeDialogue = dialog.handle();
      note = n.handleAs<WelcomeNote>();
    });
  }
  rw::GameObject& dialog() { return *engine().findAny("WelcomeDialogue"); }
  rw::Handle<WelcomeNote> note;
};

TEST_F(WelcomeNoteTest, ShowsAfterTwoSecondsAndClosesItselfAfterTwentyMore) {
  build();
  frames(100);  // 1.67 s
  EXPECT_FALSE(dialog().activeSelf());
  // This makes 130 frames, or 2.17 s, just past the two-second delay.
  frames(30);
  EXPECT_TRUE(dialog().activeSelf());
  frames(60 * 19);
  EXPECT_TRUE(dialog().activeSelf()) << "19 s after it opened";
  EXPECT_EQ(prefs().getInt(keys::IsFirstTime), 0);
  // The note opened at about 2 s and is due to close at about 22 s. The run stands at 1270 frames,
  // or 21.2 s, before this call and at 1340 frames, or 22.3 s, after it.
  frames(70);
  EXPECT_FALSE(dialog().activeSelf());
  EXPECT_EQ(prefs().getInt(keys::IsFirstTime), 1);
  EXPECT_FALSE(note->gameObject().activeSelf());
}

TEST_F(WelcomeNoteTest, LeavingEarlyShowsItAgainAndAClosedNoteRemovesItself) {
  build();
  frames(60 * 5);
  EXPECT_TRUE(dialog().activeSelf());
  build();  // the menu is left within 20 s and visited again
  // Loading the scene again starts the two-second wait from zero, so the note needs another 130
  // frames to open.
  frames(130);
  EXPECT_TRUE(dialog().activeSelf()) << "IsFirstTime was never stored";
  // Closing by hand has to be remembered like the timed close, so the next build keeps the dialog
  // hidden and switches the note's own object off.
  note->HideWelcomeDialogue();
  build();
  frames(130);
  EXPECT_FALSE(dialog().activeSelf());
  EXPECT_FALSE(note->gameObject().activeSelf());
}

TEST_F(MenuSettingsComponentsTest, ATogleHandlerDrivesWhicheverObjectsAreSet) {
  rw::Handle<rw::ui::Toggle> toggle;
  loadScene("Settings", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("Toggle");
    toggle = o.addComponent<rw::ui::Toggle>().handleAs<rw::ui::Toggle>();
    auto& h = o.addComponent<TogleHandler>();
    // The icon works in reverse: it is hidden while the toggle is on and shown while it is off.
    h.OnOff = s.create("OffIcon").handle();
  });
  toggle->setIsOn(true);
  frames(1);
  EXPECT_FALSE(engine().findAny("OffIcon")->activeSelf());
  toggle->setIsOn(false);
  frames(1);
  EXPECT_TRUE(engine().findAny("OffIcon")->activeSelf());
}

TEST_F(MenuSettingsComponentsTest, TheGameStartedPointWaitsForTheFrameworkEverySecond) {
  AdInitializer::initialized = false;
  rw::Handle<MainMenuHandler> handler;
  loadScene("Menu", [&](rw::Scene& s) {
    handler = s.create("Handler").addComponent<MainMenuHandler>().handleAs<MainMenuHandler>();
  });
  frames(1);
  EXPECT_TRUE(handler->isInvoking("TestIconAdShow"));
  frames(130);
  EXPECT_TRUE(handler->isInvoking("TestIconAdShow")) << "still retrying after two seconds";
  AdInitializer::initialized = true;
  // One frame more than a second is enough to reach the next retry, wherever in its interval the
  // flag was set.
  frames(61);
  EXPECT_FALSE(handler->isInvoking("TestIconAdShow")) << "the point ran once and the retries stopped";
}

}  // namespace
}  // namespace ringway
