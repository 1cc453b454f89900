/*
 * Checks when a parking bay counts a vehicle as parked and how a challenge card starts the parking
 * mode. The bay has two separate steps: holds judges a single pose and speed, and watch adds up
 * the time of an unbroken hold and fires onParked. The card checks its lock and its challenge
 * number before it stores the mode and level and requests the level scene. The mode is later read
 * back from the preference store, so a stored number that names no mode needs a fallback.
 */
#include "game/driving/parking_bay.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "game/driving/parking_challenge_button.hpp"
#include "game/driving/play_mode.hpp"
#include "game/menu_kit/lock_controller.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

/// A bay 2 m wide and 3 m long at (10, 0, 20), its axis turned to face +x.
class ParkingBayTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    loadScene("Lot", [this](rw::Scene& s) {
      rw::GameObject& o = s.create("Bay");
      o.transform().setPosition({10.0F, 0.0F, 20.0F});
      o.transform().setEulerAngles({0.0F, 90.0F, 0.0F});
      auto& b = o.addComponent<ParkingBay>();
      b.onParked.add([this] { ++parked; });
      bay = b.handleAs<ParkingBay>();
    });
  }
  rw::Handle<ParkingBay> bay;
  int parked = 0;
};

struct StandCase {
  const char* name;
  glm::vec3 position;
  glm::vec3 forward;
  float speedKmh;
  bool holds;
};

// The bay reaches 1.5 m from its centre along x and 1 m along z, so x = 11.4 and z = 20.9 are
// inside, while x = 11.6 and z = 21.1 are not. Facing either way along the axis counts, but the
// askew heading is about 26 degrees off and fails. Speed is judged by size: 0.5 km/h passes, while
// 2 and -2 both fail.
class ParkingBayStandTest : public ParkingBayTest, public ::testing::WithParamInterface<StandCase> {};

TEST_P(ParkingBayStandTest, HoldsOnlyAVehicleInsideLinedUpAndStill) {
  const StandCase& c = GetParam();
  EXPECT_EQ(bay->holds(c.position, c.forward, c.speedKmh), c.holds);
}

// The bay's length runs along world x, its width along world z.
INSTANTIATE_TEST_SUITE_P(
    Stands, ParkingBayStandTest,
    ::testing::Values(StandCase{"Centred", {10, 0.4F, 20}, {1, 0, 0}, 0.0F, true},
                      StandCase{"FacingOut", {10, 0.4F, 20}, {-1, 0, 0}, 0.5F, true},
                      StandCase{"NearTheBack", {11.4F, 0, 20.9F}, {1, 0, 0}, 0.0F, true},
                      StandCase{"PastTheEnd", {11.6F, 0, 20}, {1, 0, 0}, 0.0F, false},
                      StandCase{"OverTheSideLine", {10, 0, 21.1F}, {1, 0, 0}, 0.0F, false},
                      StandCase{"Crosswise", {10, 0, 20}, {0, 0, 1}, 0.0F, false},
                      StandCase{"Askew", {10, 0, 20}, {0.9F, 0, 0.44F}, 0.0F, false},
                      StandCase{"StillRolling", {10, 0, 20}, {1, 0, 0}, 2.0F, false},
                      StandCase{"Reversing", {10, 0, 20}, {1, 0, 0}, -2.0F, false}),
    [](const ::testing::TestParamInfo<StandCase>& info) { return std::string(info.param.name); });

TEST_F(ParkingBayTest, FiresOnceAfterAnUnbrokenHold) {
  bay->HoldSeconds = 1.0F;
  // 40 steps of 0.02 s make 0.8 s, short of the one second needed.
  for (int i = 0; i < 40; ++i) {
    bay->watch(true, 0.02F);
  }
  bay->watch(false, 0.02F);  // driving out starts the count again
  // 49 steps give 0.98 s after the restart, so nothing has fired yet; the 50th reaches one second.
  // Had the 0.8 s been kept, the event would have come after about ten steps.
  for (int i = 0; i < 49; ++i) {
    bay->watch(true, 0.02F);
  }
  EXPECT_EQ(parked, 0);
  bay->watch(true, 0.02F);
  EXPECT_EQ(parked, 1);
  EXPECT_TRUE(bay->done());
  // Two more seconds in the bay must not fire again, because the bay is already done.
  for (int i = 0; i < 100; ++i) {
    bay->watch(true, 0.02F);
  }
  EXPECT_EQ(parked, 1);
}

TEST_F(ParkingBayTest, WithNoVehicleInTheSceneNothingIsParked) {
  // Two seconds of ordinary frames let the bay run its own update, with no vehicle for it to find.
  frames(120);
  EXPECT_EQ(parked, 0);
  EXPECT_FLOAT_EQ(bay->parkedFor(), 0.0F);
}

class ParkingChallengeButtonTest : public testing::EngineFixture {
 protected:
  // Builds a card in a scene of its own and returns a handle to its button. The lock and the
  // button share the challenge number, and a price of 0 leaves the card open.
  rw::Handle<ParkingChallengeButton> card(int challenge, int price) {
    rw::Handle<ParkingChallengeButton> made;
    loadScene("Cards" + std::to_string(challenge), [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Card");
      auto& lock = o.addComponent<LockController>();
      lock.price = price;
      lock.prefix = std::string(ParkingCardLockPrefix);
      lock.id = challenge;
      auto& button = o.addComponent<ParkingChallengeButton>();
      button.Challenge = challenge;
      made = button.handleAs<ParkingChallengeButton>();
    });
    return made;
  }
};

TEST_F(ParkingChallengeButtonTest, AnOpenCardPlaysItsChallengeInParkingMode) {
  auto button = card(2, 0);
  // A different level is stored first, so reading 2 afterwards proves that the card wrote it.
  prefs().setInt(keys::SelectedLevel, 7);
  button->PlayChallenge();
  EXPECT_EQ(prefs().getInt(keys::Mode), static_cast<int>(PlayMode::Parking));
  EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 2);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "GamePlay");
  EXPECT_EQ(playMode(engine()), PlayMode::Parking);
}

TEST_F(ParkingChallengeButtonTest, ALockedCardOrAChallengeBeyondTheListChangesNothing) {
  // Two separate refusals: challenge 1 costs 5000 and no coins are stored, while the second card
  // is free but its number is one past the last valid index.
  for (const auto& [challenge, price] : {std::pair{1, 5000}, std::pair{ParkingChallengeCount, 0}}) {
    auto button = card(challenge, price);
    prefs().setInt(keys::SelectedLevel, 7);
    button->PlayChallenge();
    // Mode 0 and the empty scene name are what unset keys read as, so nothing was written before
    // the refusal.
    EXPECT_EQ(prefs().getInt(keys::Mode), 0) << challenge;
    EXPECT_EQ(prefs().getInt(keys::SelectedLevel), 7) << challenge;
    EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "") << challenge;
  }
}

TEST_F(ParkingChallengeButtonTest, AStoredModeThatNamesNoModePlaysTheTaskLevels) {
  prefs().setInt(keys::Mode, 9);
  EXPECT_EQ(playMode(engine()), PlayMode::Tasks);
  // Storing the mode replaces the unknown number with 0, the value of the task mode.
  choosePlayMode(prefs(), PlayMode::Tasks);
  EXPECT_EQ(prefs().getInt(keys::Mode), 0);
}

}  // namespace
}  // namespace ringway
