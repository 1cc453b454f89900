/*
 * Steps the built menus frame by frame, 60 to the second, and samples opacity, position,
 * visibility, touch targets and played clips to check timed effects. A test opens a scene, runs to
 * a known moment, acts and reads the result, often while the effect is still moving. Panels are
 * switched directly with `setActive` where a menu must show anew without a fresh scene. Sound
 * checks set a mark before the press and look only at what was played after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_group.hpp"
#include "game/interface/text_appearence.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

/// The menus' small effects as a player meets them in the built scenes.
class MenuEffectsTest : public testing::MenuSceneFixture {
 protected:
  // Tests that want the welcome or the daily reward overwrite these values after the set-up and
  // before `open`.
  void SetUp() override {
    MenuSceneFixture::SetUp();
    // A returning player: the daily reward and the welcome are out of the way.
    prefs().setString(keys::LastSavedTime, rw::DateClock::format(engine().clock().now()));
    prefs().setInt(keys::IsFirstTime, 1);
  }
  rw::ui::InterfaceSystem& ui() { return *engine().system<rw::ui::InterfaceSystem>(); }
  rw::audio::AudioSystem& audio() { return *engine().system<rw::audio::AudioSystem>(); }
  float alpha(const std::string& name) {
    const auto* g = component<rw::ui::UIGroup>(name);
    // -1 lies outside the range of an opacity, so a missing group cannot pass for one that is
    // fully clear at 0.
    return g != nullptr ? g->alpha : -1.0F;
  }
  float anchoredX(const std::string& name) {
    return component<rw::ui::RectTransform>(name)->anchoredPosition.x;
  }
  float anchoredY(const std::string& name) {
    return component<rw::ui::RectTransform>(name)->anchoredPosition.y;
  }
  /// The one shown object among `MenuTip0` .. `MenuTip4`, or -1 when there is not exactly one.
  int shownTip() {
    int shown = -1;
    for (int i = 0; i < 5; ++i) {
      if (active("MenuTip" + std::to_string(i))) {
        if (shown >= 0) {
          return -1;
        }
        shown = i;
      }
    }
    return shown;
  }
  /// The clips (file names without folder or extension) played since the recorder's mark.
  std::set<std::string> playedSinceMark() {
    std::set<std::string> clips;
    const auto& played = audio().played();
    // The recorder keeps its whole history and the mark is an index into it: with a mark of 7 and
    // 9 entries, entries 7 and 8 are read.
    for (std::size_t i = audio().playedMark(); i < played.size(); ++i) {
      const std::string& path = played[i].clip;
      const std::size_t slash = path.find_last_of('/');
      // `ui/click.wav` becomes `click.wav` here and `click` on the next line. A path without a
      // slash is taken from its start, and a name without a dot stays whole. As the result is a
      // set, a clip played twice appears once.
      std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
      clips.insert(name.substr(0, name.find('.')));
    }
    return clips;
  }
};

TEST_F(MenuEffectsTest, EveryPanelChangeDipsBrieflyWithoutTakingATouch) {
  open("MainMenu");
  for (const char* button : {"GarageButton", "LevelsButton"}) {
    SCOPED_TRACE(button);
    // Compared as a string because `button` is a character pointer, and comparing pointers would
    // compare addresses.
    if (std::string(button) == "LevelsButton") {
      // Back on the main menu first.
      object("GaragePanel")->setActive(false);
      object("MainMenuPanel")->setActive(true);
      // Half a second lets an effect of the switch run out, so the overlay is gone before the next
      // press.
      frames(30);
    }
    ASSERT_FALSE(active("BlackOut"));
    click(button);
    ASSERT_TRUE(active("BlackOut")) << "the panel change shows the dip";
    // Touches pass through the overlay while it shows: whatever is under it takes them.
    const rw::ui::HitResult hit = ui().hitTest(ui().screenSize() * 0.5F);
    // Hitting nothing also passes; the empty case is tested first, so the name is read only from a
    // real target.
    EXPECT_TRUE(!hit.target || hit.target->name() != "BlackOut");
    // 0.3 s times 60 gives 18 frames.
    frames(static_cast<int>(0.3F * 60.0F));
    EXPECT_FALSE(active("BlackOut")) << "gone within 0.3 s";
  }
}

TEST_F(MenuEffectsTest, TheGarageBadgeGoesOnceTheGarageIsOpened) {
  open("MainMenu");
  EXPECT_TRUE(active("GarageNewBadge"));
  click("GarageButton");
  EXPECT_FALSE(active("GarageNewBadge"));
  object("GaragePanel")->setActive(false);
  object("MainMenuPanel")->setActive(true);
  frames(1);
  // Shows that the button is in sight again, so the badge is missing by itself and not merely
  // hidden along with the menu.
  EXPECT_TRUE(active("GarageButton"));
  EXPECT_FALSE(active("GarageNewBadge"));
  // Opens the scene again, so that the badge stays away only if its state outlasts the scene.
  open("MainMenu");
  EXPECT_FALSE(active("GarageNewBadge")) << "not back on the next visit";
}

TEST_F(MenuEffectsTest, TheMainButtonsSlideInFromTheRightEachTimeTheMenuShows) {
  open("MainMenu");
  frames(60);
  // The resting place is measured after a second instead of written down, so a changed layout does
  // not break the test.
  const float rest = anchoredX("MainButtons");
  object("MainMenuPanel")->setActive(false);
  // A frame passes with the panel hidden, so that switching it on counts as a new showing.
  frames(1);
  object("MainMenuPanel")->setActive(true);
  frames(1);
  EXPECT_GT(anchoredX("MainButtons"), rest + 500.0F) << "off the right edge as the menu shows";
  EXPECT_TRUE(click("GarageButton")) << "a press is taken while the column slides";
  // The press above opened the garage, so the menu is put back and given a second to settle before
  // its position is compared.
  object("GaragePanel")->setActive(false);
  object("MainMenuPanel")->setActive(true);
  frames(60);
  EXPECT_NEAR(anchoredX("MainButtons"), rest, 1.0F);
}

TEST_F(MenuEffectsTest, TipsRotateThroughEveryOneBeforeAnyComesBack) {
  open("MainMenu");
  std::set<int> seen{shownTip()};
  ASSERT_GE(*seen.begin(), 0) << "one tip shows from the start";
  int last = *seen.begin();
  // Each change: a fade out, the next tip 1.5 s later, every 6 s.
  // Each one shows from 1.5 s after its change, so look half-way through each showing.
  frames(4 * 60);
  // Looks at 10, 16, 22 and 28 s after opening, following the first tip. The changes fall at 6,
  // 12, 18 and 24 s and the new tip shows 1.5 s later, so each look lands well inside a showing.
  for (int change = 1; change < 5; ++change) {
    frames(6 * 60);
    const int now = shownTip();
    ASSERT_GE(now, 0);
    EXPECT_NE(now, last);
    last = now;
    seen.insert(now);
  }
  // Five looks and five different tips mean that none came back early; the check in the loop
  // catches only a tip that directly follows itself.
  EXPECT_EQ(seen.size(), 5U);
  EXPECT_GT(alpha("MenuTips"), 0.9F) << "faded back in";
}

TEST_F(MenuEffectsTest, ThePlayNoticeShowsTwiceThenGoes) {
  open("MainMenu");
  EXPECT_FLOAT_EQ(alpha("PlayNotice"), 0.0F) << "clear until its first showing";
  // Its opacity over 12 s: two showings, each held fully in sight for about 3 s, then it goes.
  int showings = 0;
  int framesInSight = 0;
  float before = 0.0F;
  for (int i = 0; i < 12 * 60; ++i) {
    frames(1);
    // Looked up in each frame, because the notice is removed during the loop and its opacity
    // cannot be read after that.
    if (engine().findAny("PlayNotice") == nullptr) {
      break;
    }
    const float now = alpha("PlayNotice");
    // Counts the step from clear to visible, not the visible frames: opacities 0, 0.2, 1, 0.3, 0,
    // 0.2 make two showings.
    showings += before == 0.0F && now > 0.0F ? 1 : 0;
    // Only full opacity counts, which leaves out the fades. Two holds of 2.5 s make about 300
    // frames, with 12 either way allowed.
    framesInSight += now == 1.0F ? 1 : 0;
    before = now;
  }
  EXPECT_EQ(showings, 2);
  EXPECT_NEAR(static_cast<float>(framesInSight) / 60.0F, 2.0F * 2.5F, 0.2F)
      << "3 s each, less the half second the fade takes";
  EXPECT_EQ(engine().findAny("PlayNotice"), nullptr) << "gone after the second showing";
}

TEST_F(MenuEffectsTest, TheWelcomeLineIsTypedOutAsTheDialogOpens) {
  prefs().setInt(keys::IsFirstTime, 0);
  open("MainMenu");
  // Waits up to 5 s but stops on the first frame with the dialog, so the typing has hardly begun
  // when it is checked.
  for (int i = 0; i < 5 * 60 && !active("WelcomeDialogue"); ++i) {
    frames(1);
  }
  ASSERT_TRUE(active("WelcomeDialogue"));
  const std::string full = component<TextAppearence>("WelcomeText")->fullText;
  ASSERT_FALSE(full.empty());
  frames(10);
  const std::string partly = text("WelcomeText");
  EXPECT_FALSE(partly.empty());
  EXPECT_LT(partly.size(), full.size());
  // A search from the end limited to position 0 can match only at the very start, so 0 means that
  // the shown text is a prefix of the line.
  EXPECT_EQ(full.rfind(partly, 0), 0U) << "the start of the line";
  frames(3 * 60);
  EXPECT_EQ(text("WelcomeText"), full);
  EXPECT_TRUE(click("WelcomeClose")) << "the dialog closes whether or not the typing is done";
}

TEST_F(MenuEffectsTest, TheRoundInfoButtonLetsTouchesThroughItsClearCorners) {
  // The interface reads sprite pixels from the game's image files, as the windowed game does.
  ui().sprites().setFolder(std::string(RINGWAY_SOURCE_DIR) + "/assets");
  open("MainMenu");
  const rw::ui::Rect rect = rw::ui::worldFrameOf(*object("InfoButton")).rect;
  // Names the control that would take the press. "(none)" covers both an empty spot and a plain
  // image that has no control.
  const auto controlAt = [&](glm::vec2 point) {
    const rw::ui::HitResult hit = ui().hitTest(point);
    const rw::ui::Selectable* control = hit.control.get();
    return control != nullptr ? control->gameObject().name() : std::string("(none)");
  };
  EXPECT_EQ(controlAt(rect.min + (rect.max - rect.min) * 0.5F), "InfoButton");
  // Just inside the rectangle's corner, outside the disc: the bar behind takes it.
  EXPECT_EQ(controlAt(rect.min + glm::vec2(1.5F)), "(none)");
  EXPECT_EQ(controlAt(rect.max - glm::vec2(1.5F)), "(none)");
  // As close to the right edge as the corner point, but level with the centre. On a disc of radius
  // 30 this point lies 28.5 from the centre, the corner point about 40.
  EXPECT_EQ(controlAt({rect.max.x - 1.5F, rect.min.y + (rect.max.y - rect.min.y) * 0.5F}), "InfoButton")
      << "the disc's edge at mid-height is still the button";
  for (const auto& line : log().lines()) {
    EXPECT_NE(line.level, rw::LogLevel::Error) << line.text;
  }
}

TEST_F(MenuEffectsTest, MenuButtonsPlayTheirOwnClickOnceThroughEffects) {
  open("MainMenu");
  frames(2);
  struct Case {
    const char* opens;
    const char* button;
    const char* clip;
  };
  // `opens` names a button to press first when the tested one sits on another panel; null means
  // that it is on the main menu itself.
  for (const Case& c : {Case{nullptr, "CompanyButton", "company"}, Case{nullptr, "UpgradeButton", "upgrade"},
                        Case{"PlayButton", "VSContinueButton", "select"}}) {
    SCOPED_TRACE(c.button);
    // The press of the round before may have hidden the menu, so it is shown again.
    object("MainMenuPanel")->setActive(true);
    frames(1);
    if (c.opens != nullptr) {
      ASSERT_TRUE(click(c.opens));
      frames(1);
    }
    // Set after the panel has been opened, so the sound of that press is not counted with the
    // tested one.
    audio().markPlayed();
    ASSERT_TRUE(click(c.button));
    const std::set<std::string> clips = playedSinceMark();
    EXPECT_TRUE(clips.contains(c.clip));
    EXPECT_FALSE(clips.contains("click")) << "heard once, not also as the shared click";
    bool throughEffects = false;
    // A second pass over the same entries, because the set of names no longer tells which mixer
    // group a clip went through.
    for (std::size_t i = audio().playedMark(); i < audio().played().size(); ++i) {
      throughEffects = throughEffects || (audio().played()[i].clip.find(c.clip) != std::string::npos &&
                                          audio().played()[i].group == rw::audio::EffectsGroup);
    }
    EXPECT_TRUE(throughEffects);
  }
}

TEST_F(MenuEffectsTest, TheDailyRewardDropsInFromTheTopAndCanBeClaimedAtOnce) {
  prefs().setString(keys::LastSavedTime, "");
  open("MainMenu");
  // Stops as soon as the frame is active, so that its position is read near the top of its drop.
  for (int i = 0; i < 2 * 60 && !active("DailyRewardFrame"); ++i) {
    frames(1);
  }
  ASSERT_TRUE(active("DailyRewardFrame"));
  EXPECT_GT(anchoredY("DailyRewardFrame"), 300.0F) << "above the screen as it opens";
  // The size of the reward is not fixed here; the balance only has to grow.
  const int before = prefs().getInt(keys::TotalCoins);
  EXPECT_TRUE(click("ClaimButton")) << "no wait for the frame to come to rest";
  EXPECT_GT(prefs().getInt(keys::TotalCoins), before);
}

// Keeps the plain set-up, as the level selection and product screens are opened directly and the
// main menu's dialogs do not come into play.
class SelectionEffectsTest : public testing::MenuSceneFixture {
 protected:
  float anchoredY(const std::string& name) {
    return component<rw::ui::RectTransform>(name)->anchoredPosition.y;
  }
};

TEST_F(SelectionEffectsTest, CardsSlideUpAndThePlayHintPulsesAfterAMoment) {
  open("LevelSelection");
  EXPECT_LT(anchoredY("ModeCards"), 0.0F) << "below the screen as it opens";
  EXPECT_FALSE(active("LSPlayHint"));
  frames(60);
  EXPECT_NEAR(anchoredY("ModeCards"), 130.0F, 1.0F);
  // Together with the second above this makes 250 frames, just past the 4 s at which the hint
  // appears.
  frames(3 * 60 + 10);
  ASSERT_TRUE(active("LSPlayHint")) << "shown 4 s after the screen opens";
  const auto* pulse = component<rw::ui::UIGroup>("LSPlayHint");
  // Each starts at the opposite end of the range, so the samples alone decide the result. The
  // pulse must come close to both ends within 2 s.
  float low = 1.0F;
  float high = 0.0F;
  for (int i = 0; i < 2 * 60; ++i) {
    frames(1);
    low = std::min(low, pulse->alpha);
    high = std::max(high, pulse->alpha);
  }
  EXPECT_LT(low, 0.05F);
  EXPECT_GT(high, 0.95F);
}

TEST_F(SelectionEffectsTest, TheLockedModesHintShowsOnlyWhileEveryPaidModeIsLocked) {
  // Enough for the first paid mode at 3000, which is bought while the screen opens and takes the
  // hint away.
  prefs().setInt(keys::TotalCoins, 5000);
  open("LevelSelection");
  EXPECT_FALSE(active("ModesLockedHint")) << "the first paid mode opened from the balance";

  // Locks the mode again and empties the balance before reopening; with coins left, it would be
  // bought at once and the hint would not show.
  prefs().setInt(keys::lock("Mode", 1), 0);
  prefs().setInt(keys::TotalCoins, 0);
  open("LevelSelection");
  ASSERT_TRUE(active("ModesLockedHint"));
  // Given only after the screen is open, so the coins are not spent automatically and the purchase
  // goes through the dialog.
  prefs().setInt(keys::TotalCoins, 3000);
  click("ModeCard1");
  click("ModeBuyButton");
  ASSERT_TRUE(active("ModePurchaseDialog"));
  click("ModeYes");
  frames(2);
  EXPECT_FALSE(active("/Canvas/LevelSelectionScreen/ModeCards/ModeCard1/Padlock"));
  EXPECT_FALSE(active("ModesLockedHint")) << "gone once a mode is bought";
}

TEST_F(SelectionEffectsTest, TheProductOffersComeInFromTheRightAndSellAtOnce) {
  prefs().setInt(keys::TotalCoins, 1000);
  open(scenes::ProductPurchase);
  const float start = component<rw::ui::RectTransform>("ProductList")->anchoredPosition.x;
  EXPECT_GT(start, 500.0F) << "right of the screen as it opens";
  ASSERT_TRUE(click("/Canvas/ProductScreen/ProductList/ProductCell3/CoinPurchaseButton"))
      << "an offer sells while it slides";
  // The offer costs 750 of the 1000 coins, taken while the list is still on its way in.
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 250);
  frames(60);
  EXPECT_NEAR(component<rw::ui::RectTransform>("ProductList")->anchoredPosition.x, 0.0F, 1.0F);
}

}  // namespace
}  // namespace ringway
