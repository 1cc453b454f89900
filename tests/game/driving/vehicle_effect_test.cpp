/*
 * Checks the blinking of a vehicle's parts, where a repeating routine flips a shared flag and
 * hides or shows the listed meshes to match. StartBlinking adds a routine on each call, while
 * StopBlinking ends them together and leaves the parts visible. The steps follow game time, so the
 * tests advance fixed frames and look at the parts after each tick.
 */
#include "game/driving/vehicle_effect.hpp"

#include <gtest/gtest.h>

#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// A vehicle with a body and a glass part that blink; frames of 0.05 s, so a blink step is four.
class VehicleEffectTest : public EngineFixture {
 protected:
  static constexpr float Frame = 0.05F;

  VehicleEffectTest() {
    loadScene("GamePlay", [this](rw::Scene& s) {
      rw::GameObject& vehicle = s.create("Vehicle");
      body = s.create("Body", &vehicle).handle();
      glass = s.create("Glass", &vehicle).handle();
      effect = vehicle.addComponent<VehicleEffect>().handleAs<VehicleEffect>();
      effect->Meshes = {body, glass};
    });
  }
  void run(int count) { frames(count, Frame); }
  // Not the opposite of hidden: with one part on and the other off, both are false. Both follow
  // the two handles, so they can't be used once a part has been destroyed.
  [[nodiscard]] bool shown() const { return body->activeSelf() && glass->activeSelf(); }
  [[nodiscard]] bool hidden() const { return !body->activeSelf() && !glass->activeSelf(); }

  rw::ObjectHandle body;
  rw::ObjectHandle glass;
  rw::Handle<VehicleEffect> effect;
};

TEST_F(VehicleEffectTest, PartsVanishAfterATickAndReturnAfterTwoWithAPeriodOfFourTenths) {
  EXPECT_FALSE(effect->call("StartBlinking"));
  run(3);
  EXPECT_TRUE(shown());
  run(1);  // 0.2 s
  EXPECT_TRUE(hidden());
  EXPECT_TRUE(effect->value);
  run(4);  // 0.4 s
  EXPECT_TRUE(shown());
  run(4);
  EXPECT_TRUE(hidden());
}

TEST_F(VehicleEffectTest, StoppingWhileHiddenShowsThePartsAtOnceAndEndsTheBlinking) {
  effect->StartBlinking();
  run(4);
  ASSERT_TRUE(hidden());
  EXPECT_FALSE(effect->call("StopBlinking"));
  EXPECT_TRUE(shown());
  EXPECT_FALSE(effect->routineRunning("BlinkMesh"));
  // A second is time for five more ticks, so a routine that was still alive would have changed the
  // parts.
  run(20);
  EXPECT_TRUE(shown());
}

TEST_F(VehicleEffectTest, TwoStartsRunTwoRoutinesAndOneStopEndsBoth) {
  effect->StartBlinking();
  effect->StartBlinking();
  run(4);
  // Both stepped in the same frame: the first hid the parts, the second showed them again.
  EXPECT_TRUE(shown());
  // Both routines flip the same flag in one tick, from false to true and back to false.
  EXPECT_FALSE(effect->value);
  effect->StopBlinking();
  EXPECT_FALSE(effect->routineRunning("BlinkMesh"));
  // The flag is compared across another second to show that neither routine is still flipping it.
  const bool before = effect->value;
  run(20);
  EXPECT_EQ(effect->value, before);
}

TEST_F(VehicleEffectTest, StoppingWithoutARoutineOnlyShowsTheParts) {
  // Hides one part by hand, giving a mixed state with no routine running, which the stop must
  // still repair.
  body->setActive(false);
  effect->StopBlinking();
  EXPECT_TRUE(shown());
  EXPECT_FALSE(effect->value);
}

TEST_F(VehicleEffectTest, BlinkingHaltsWhileTimeIsStopped) {
  effect->StartBlinking();
  engine().setTimeScale(0.0F);
  // Two seconds of real frames add nothing to the wait, so a full four frames are needed once time
  // runs again.
  run(40);
  EXPECT_TRUE(shown());
  engine().setTimeScale(1.0F);
  run(4);
  EXPECT_TRUE(hidden());
}

TEST_F(VehicleEffectTest, ADestroyedPartIsSkipped) {
  effect->StartBlinking();
  engine().destroyImmediate(*glass);
  run(4);
  // Looks at the body directly, because hidden() would follow the handle of the destroyed glass.
  EXPECT_FALSE(body->activeSelf());
  effect->StopBlinking();
  EXPECT_TRUE(body->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
