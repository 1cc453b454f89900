/*
 * Plays the daily reward through several runs of the game on a clock that the tests set. The
 * menu's checker decides whether a reward is due and opens the dialog, which fills a row of day
 * cells and pays a claim into the preference store. A new run is imitated by clearing the shared
 * ad state, setting the clock and loading the menu again, while the preferences carry over. The
 * templates for the dialog and its cells are functions of the fixture.
 */
#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/rewards/daily_reward_dialogue_handler.hpp"
#include "game/rewards/daily_reward_ui.hpp"
#include "game/rewards/daily_rewards_handler.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

// The hours given to newRunAfter() count from this time. The same text is compared with the stored
// LastSavedTime, so its format must be the one the dialog writes.
constexpr const char* Day1 = "2030-03-10 09:00:00";

class DailyRewardsTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // The mark that the check has already run is part of this static state. Without the reset, one
    // test's check would keep the dialog closed in the next.
    AdInitializer::ResetSharedState();
    ZOLTGameplaySettings::UseResourceFolder({});
    engine().clock().set(*rw::DateClock::parse(Day1));
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
    AdInitializer::ResetSharedState();
  }

  static rw::GameObject& cell(rw::Scene& s, rw::GameObject* parent) {
    rw::GameObject& c = s.create("Cell", parent);
    auto& ui = c.addComponent<DailyRewardUI>();
    ui.Heading = s.create("Heading", &c).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    ui.Name = s.create("Name", &c).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    ui.Ammount = s.create("Ammount", &c).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    ui.Icon = s.create("Icon", &c).addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    rw::GameObject& claimed = s.create("Claimed", &c);
    // The mark starts hidden, so a visible one shows that the dialog has switched it on.
    claimed.setActive(false);
    ui.Claimed = claimed.handle();
    return c;
  }
  /// A cycle of seven days: coins 100 × day, day 3 diamonds, day 5 product 0.
  static rw::GameObject& dialog(rw::Scene& s, rw::GameObject* /*parent*/) {
    // The root is created without a parent, and open() later finds it by this name.
    rw::GameObject& root = s.create("Dialog");
    auto& d = root.addComponent<DailyRewardDialogueHandler>();
    for (int i = 0; i < 7; ++i) {
      DailyReward day;
      // Coins are set on all seven days, even where diamonds or a product are due, so a wrong
      // payment would show in the balance: day 3 would add 300.
      day.CoinsToGive = 100 * (i + 1);
      if (i == 2) {
        day.Reward = RewardType::Diamonds;
        day.DiamondsToGive = 5;
      } else if (i == 4) {
        day.Reward = RewardType::Product;
        day.ProductIdToGive = 0;
      }
      d.Rewards.push_back(day);
    }
    d.RewardCellsParent = s.create("Row", &root).handle();
    d.RewardCellTemplate = cell;
    d.TimeDisplay = s.create("Time", &root).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    d.Claim = s.create("Claim", &root).handle();
    d.NoClaim = s.create("NoClaim", &root).handle();
    d.ClaimObjectGlow = s.create("Glow", &root).handle();
    return root;
  }
  /// One start of the menu with the daily check.
  void startMenu() {
    loadScene("Menu", [](rw::Scene& s) {
      s.create("Checker").addComponent<DailyRewardsHandler>().DailyRewardDialogueTemplate = dialog;
    });
    frames(1);
  }
  /// A new run of the game, `hours` after day 1.
  void newRunAfter(double hours) {
    // Preferences are left alone, so the last claim still counts. The hours are measured from Day1
    // and not from the run before: 25 followed by 50 puts the second run 25 hours after the first.
    AdInitializer::ResetSharedState();
    engine().clock().set(*rw::DateClock::parse(Day1));
    engine().clock().advanceHours(hours);
    startMenu();
  }
  DailyRewardDialogueHandler* open() {
    rw::GameObject* d = engine().findAny("Dialog");
    // A closed dialog may still be found by name, so a destroyed object counts as not open.
    return d != nullptr && !d->destroyed() ? d->getComponent<DailyRewardDialogueHandler>() : nullptr;
  }
  void claim() {
    // A failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_NE(open(), nullptr);
    open()->ClaimDailyReward();
    frames(1);
  }
  // The day counts from zero, and the dialog must be open, because its pointer is used without a
  // check.
  DailyRewardUI& cellOf(int day) { return *open()->Rewards[static_cast<std::size_t>(day)].UI; }
};

TEST_F(DailyRewardsTest, TheFirstStartOpensTheDialogWithDayOneDue) {
  startMenu();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, 0);
  EXPECT_TRUE(open()->Claim->activeSelf());
  EXPECT_FALSE(open()->NoClaim->activeSelf());
  EXPECT_EQ(cellOf(0).Heading->text, "Today");
  EXPECT_EQ(cellOf(1).Heading->text, "Day 2");
  EXPECT_EQ(cellOf(2).Name->text, "Diamonds");
  EXPECT_EQ(cellOf(1).Ammount->text, "200");
  EXPECT_TRUE(log().containsSinceMark("Show DailyReward Dialogue 2"));

  // Starting from 50 shows that the reward of 100 is added to the balance and does not replace it.
  prefs().setInt(keys::TotalCoins, 50);
  claim();
  EXPECT_EQ(open(), nullptr);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 150);
  EXPECT_EQ(prefs().getString(keys::LastSavedTime), Day1);
  EXPECT_EQ(prefs().getInt(keys::NextDailyRewardToShowIndex), 1);
  EXPECT_EQ(engine().timeScale(), 1.0F);
}

TEST_F(DailyRewardsTest, TheCheckRunsOncePerRun) {
  startMenu();
  claim();
  // After 30 hours the next reward would be due, so the dialog can only stay closed because the
  // check has already run.
  engine().clock().advanceHours(30);
  startMenu();
  EXPECT_EQ(open(), nullptr);
}

TEST_F(DailyRewardsTest, NothingIsDueBeforeOrAtExactlyTwentyFourHoursButAfter) {
  startMenu();
  claim();
  struct Case {
    double hours;
    bool due;
  };
  // The wait must be longer than 24 hours, so exactly 24 is still too early, while 24.01 is 36
  // seconds past it.
  for (const Case c : {Case{23.0, false}, Case{24.0, false}, Case{24.01, true}}) {
    newRunAfter(c.hours);
    EXPECT_EQ(open() != nullptr, c.due) << c.hours << " h";
    // The stored value is -1 while nothing is due and otherwise the index of the day to claim,
    // here 1 because day 1 has been claimed.
    EXPECT_EQ(prefs().getInt(keys::DailyRewardToShowNow), c.due ? 1 : -1) << c.hours << " h";
  }
  ASSERT_NE(open(), nullptr);
  EXPECT_TRUE(cellOf(0).Claimed->activeSelf());
  EXPECT_FALSE(cellOf(1).Claimed->activeSelf());
  EXPECT_EQ(cellOf(1).Heading->text, "Today");
}

TEST_F(DailyRewardsTest, AlwaysShownEarlyTheDialogCountsDownAndThenTurnsClaimable) {
  startMenu();
  claim();
  ZOLTGameplaySettings::Instance().AlwaysShowDailyRewardOnStart = true;
  newRunAfter(23.0);
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, -1);
  EXPECT_TRUE(open()->NoClaim->activeSelf());
  EXPECT_FALSE(open()->Claim->activeSelf());
  frames(1);
  // A little less than an hour is left after these frames, and the begun second is dropped, so the
  // display reads 59:59.
  EXPECT_EQ(open()->TimeDisplay->text, "00:59:59");
  // Most of the hour in the longest frames the engine allows.
  frames(3 * 3600 - 6, 1.0F / 3.0F);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, -1);
  frames(130);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, 1);
  EXPECT_TRUE(open()->Claim->activeSelf());
  EXPECT_EQ(prefs().getInt(keys::DailyRewardToShowNow), 1);
}

TEST_F(DailyRewardsTest, TheCycleStartsAgainAfterItsLastDay) {
  // These two values stand in for six earlier claims; index 6 is the last of the seven days and
  // pays 700 coins.
  prefs().setString(keys::LastSavedTime, Day1);
  prefs().setInt(keys::NextDailyRewardToShowIndex, 6);
  newRunAfter(25.0);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, 6);
  claim();
  EXPECT_EQ(prefs().getInt(keys::NextDailyRewardToShowIndex), 0);
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 700);
  newRunAfter(50.0);
  ASSERT_NE(open(), nullptr);
  EXPECT_FALSE(cellOf(0).Claimed->activeSelf()) << "the claimed marks are gone with the new cycle";
  EXPECT_EQ(cellOf(0).Heading->text, "Today");
}

TEST_F(DailyRewardsTest, DiamondAndProductDaysPayThroughTheStore) {
  ZOLTGameplaySettings::Instance().Products = {ProductRecord{.ProductId = 0, .ProductName = "Coin Pouch"}};
  ZOLTGameplaySettings::Instance().Products[0].AmmountToAddWhenPurchased = 3;
  prefs().setString(keys::LastSavedTime, Day1);
  prefs().setInt(keys::NextDailyRewardToShowIndex, 2);
  newRunAfter(25.0);
  claim();
  EXPECT_EQ(prefs().getInt(keys::TotalDiamonds), 5);
  EXPECT_TRUE(log().containsSinceMark("Giving Reward 3 5"));
  // The claim has just moved the index on, and overwriting it jumps to day 5, the product day.
  prefs().setInt(keys::NextDailyRewardToShowIndex, 4);
  newRunAfter(50.0);
  EXPECT_EQ(cellOf(4).Name->text, "Coin Pouch");
  claim();
  EXPECT_EQ(prefs().getInt(keys::product(0)), 3) << "granted without a price";
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 3) << "a coin pouch delivers its coins as well";
  EXPECT_TRUE(log().containsSinceMark("Congratulations You Have Recieved Coin Pouch"));
}

TEST_F(DailyRewardsTest, RewardsTurnedOffRemoveTheCheckerAndAClaimWithNothingDuePaysNothing) {
  ZOLTGameplaySettings::Instance().DailyRewards = false;
  startMenu();
  // The checker removes itself when rewards are off, and this frame gives the removal time to
  // happen.
  frames(1);
  EXPECT_EQ(engine().findAny("Checker"), nullptr);
  EXPECT_EQ(open(), nullptr);

  ZOLTGameplaySettings::Instance().DailyRewards = true;
  ZOLTGameplaySettings::Instance().AlwaysShowDailyRewardOnStart = true;
  prefs().setString(keys::LastSavedTime, Day1);
  // One hour after the last claim nothing is due, and the dialog is open only because of the
  // setting above. The claim must leave the coins, the saved time and the dialog as they are.
  newRunAfter(1.0);
  ASSERT_NE(open(), nullptr);
  open()->ClaimDailyReward();
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0);
  EXPECT_EQ(prefs().getString(keys::LastSavedTime), Day1);
  EXPECT_NE(open(), nullptr);
}

TEST_F(DailyRewardsTest, AnUnreadableClaimTimeCountsAsLongAgo) {
  // Text that is not a date must not lock the player out: the reward is due, and the stored index
  // 3 still picks the day.
  prefs().setString(keys::LastSavedTime, "yesterday-ish");
  prefs().setInt(keys::NextDailyRewardToShowIndex, 3);
  startMenu();
  ASSERT_NE(open(), nullptr);
  EXPECT_EQ(open()->CurrentDailyRewardToShowIndex, 3);
}

TEST(DailyRewardCountdown, FormatsHoursMinutesAndSeconds) {
  EXPECT_EQ(DailyRewardDialogueHandler::formatCountdown(3600.0), "01:00:00");
  // Fractions are cut off, since rounding would show 24:00:00 here. Negative times are held at
  // zero, and hours run on past 24 without turning into days.
  EXPECT_EQ(DailyRewardDialogueHandler::formatCountdown(86399.5), "23:59:59");
  EXPECT_EQ(DailyRewardDialogueHandler::formatCountdown(-3.0), "00:00:00");
  EXPECT_EQ(DailyRewardDialogueHandler::formatCountdown(30.0 * 3600.0), "30:00:00");
}

}  // namespace
}  // namespace ringway
