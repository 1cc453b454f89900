/*
 * Checks which trigger events are delivered, to whom, and what happens when a listener changes the
 * scene during delivery. Recorders on the objects involved note what they hear, and their actions
 * destroy or create things from inside the callback. A step first finds the overlaps and then
 * delivers the events with the world locked, so a new collider waits until delivery is over, while
 * an object destroyed at once leaves early. Many tests place a ball inside a 4 unit gate from the
 * start, so that the first step brings the entry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

class TriggerEventsTest : public PhysicsFixture {};

TEST_F(TriggerEventsTest, ABallFallingThroughATriggerEntersOnceAndLeavesOnceOnBothSides) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 2.0F, 0.0F}, {4.0F, 0.5F, 4.0F});
  rw::GameObject& falling = ball("Ball", {0.0F, 4.0F, 0.0F});
  PhysicsRecorder& gateHeard = recorder(gate);
  PhysicsRecorder& ballHeard = recorder(falling);

  // The gate spans y 1.75 to 2.25, so the ball of radius 0.5 touches it while its centre falls
  // from 2.75 to 1.25. That takes several steps, yet must give one entry and one exit.
  steps(100);

  EXPECT_THAT(gateHeard.heard, ElementsAre("trigger-enter Ball", "trigger-exit Ball"));
  EXPECT_THAT(ballHeard.heard, ElementsAre("trigger-enter Gate", "trigger-exit Gate"));
  EXPECT_LT(falling.transform().localPosition.y, 0.0F) << "a trigger never stops a body";
}

// The three overlap from the start but none has a body, and an entry needs one on at least one
// side.
TEST_F(TriggerEventsTest, StaticCollidersAndOtherTriggersNeverEnterATrigger) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  staticBox("Wall", {0.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
  trigger("Other", {0.5F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
  PhysicsRecorder& heard = recorder(gate);
  steps(5);
  EXPECT_TRUE(heard.heard.empty());
}

TEST_F(TriggerEventsTest, AKinematicBodyMovedIntoATriggerEntersIt) {
  rw::GameObject& gate = trigger("Gate", {5.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
  rw::GameObject& lift = ball("Lift", {0.0F, 0.0F, 0.0F});
  lift.getComponent<rw::physics::RigidBody>()->setKinematic(true);
  PhysicsRecorder& heard = recorder(gate);
  // The gate begins at x 4.5 and the ball ends at 0.5, so the first steps must stay silent. The
  // entry heard later then comes from the move alone.
  steps(2);
  EXPECT_TRUE(heard.heard.empty());
  lift.transform().localPosition = {5.0F, 0.0F, 0.0F};
  steps(2);
  EXPECT_THAT(heard.heard, ElementsAre("trigger-enter Lift"));
}

TEST_F(TriggerEventsTest, AChildColliderReportsToItsOwnObjectAndToTheBodysObject) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 2.0F, 0.0F}, {4.0F, 0.5F, 4.0F});
  rw::GameObject& car = scene().create("Car");
  car.transform().localPosition = {0.0F, 4.0F, 0.0F};
  rw::GameObject& bumper = scene().create("Bumper", &car);
  bumper.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
  // The body sits on the parent and the collider on the child. The gate is told about the
  // collider's object, Bumper, and not about Car, while both Car and Bumper hear of the gate.
  car.addComponent<rw::physics::RigidBody>(2.0F);
  PhysicsRecorder& gateHeard = recorder(gate);
  PhysicsRecorder& carHeard = recorder(car);
  PhysicsRecorder& bumperHeard = recorder(bumper);

  steps(100);

  EXPECT_THAT(gateHeard.heard, ElementsAre("trigger-enter Bumper", "trigger-exit Bumper"));
  EXPECT_THAT(carHeard.heard, ElementsAre("trigger-enter Gate", "trigger-exit Gate"));
  EXPECT_THAT(bumperHeard.heard, ElementsAre("trigger-enter Gate", "trigger-exit Gate"));
}

TEST_F(TriggerEventsTest, APartyDestroyedAtOnceInACallbackIsToldNothingMoreAndLeavesTheWorld) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  rw::GameObject& probe = ball("Probe", {0.0F, 0.0F, 0.0F});
  probe.getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  // Shared by both recorders and held by the test as well, because one of them will be destroyed
  // along with its own list.
  auto journal = std::make_shared<std::vector<std::string>>();
  // Whichever side hears the entry first destroys the other at once.
  for (rw::GameObject* o : {&gate, &probe}) {
    PhysicsRecorder& heard = recorder(*o);
    heard.journal = journal;
    heard.action = [this](const std::string& /*kind*/, rw::GameObject& other) {
      engine().destroyImmediate(other);
    };
  }
  const std::size_t before = world.simulatedCount();

  steps(1);

  ASSERT_EQ(journal->size(), 1U) << "the destroyed side is not told";
  EXPECT_EQ(world.simulatedCount(), before - 1);
  // Further steps would bring out an exit event if the world still remembered the overlap with the
  // destroyed object.
  steps(3);
  EXPECT_EQ(journal->size(), 1U) << "no exit for a party that left the simulation";
}

TEST_F(TriggerEventsTest, DestroyingTheOtherPartyAtOnceLeavesLaterEventsOfTheStepIntact) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  for (const char* name : {"First", "Second", "Third"}) {
    ball(name, {0.0F, 0.0F, 0.0F}).getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  }
  PhysicsRecorder& gateHeard = recorder(gate);
  gateHeard.action = [this](const std::string& /*kind*/, rw::GameObject& other) {
    // The ball is destroyed while its own entry is being delivered. The entries of the other two
    // belong to the same step and must still arrive, in whatever order.
    if (other.name() == "Second") {
      engine().destroyImmediate(other);
    }
  };
  steps(1);
  EXPECT_THAT(gateHeard.heard, ::testing::UnorderedElementsAre("trigger-enter First", "trigger-enter Second",
                                                               "trigger-enter Third"));
  // The count stays at three: the destroyed ball causes no exit, and the other two are still
  // inside the gate.
  steps(2);
  EXPECT_EQ(gateHeard.heard.size(), 3U);
}

TEST_F(TriggerEventsTest, AnObjectDestroyedAtTheEndOfTheFrameStillHearsItsEventsOfThatStep) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  rw::GameObject& probe = ball("Probe", {0.0F, 0.0F, 0.0F});
  probe.getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  auto journal = std::make_shared<std::vector<std::string>>();
  PhysicsRecorder& gateHeard = recorder(gate);
  gateHeard.journal = journal;
  recorder(probe).journal = journal;
  // A handle can be asked after the object is gone, whereas the reference to the probe must not be
  // touched after the step.
  const rw::ObjectHandle probeHandle = probe.handle();
  // Unlike destroyImmediate, this destruction waits for the end of the frame. The probe therefore
  // still hears its own entry, whichever side is told first, and is gone when the step returns.
  gateHeard.action = [this](const std::string& /*kind*/, rw::GameObject& other) { engine().destroy(other); };

  steps(1);

  EXPECT_THAT(*journal,
              ::testing::UnorderedElementsAre("Gate: trigger-enter Probe", "Probe: trigger-enter Gate"));
  EXPECT_FALSE(probeHandle);
  steps(2);
  EXPECT_EQ(journal->size(), 2U);
}

TEST_F(TriggerEventsTest, AListenerDestroyedByAnEarlierListenerOfTheSameObjectIsSkipped) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  ball("Probe", {0.0F, 0.0F, 0.0F}).getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  PhysicsRecorder& firstListener = recorder(gate);
  PhysicsRecorder& secondListener = recorder(gate);
  // Relies on listeners of one object being told in the order they were added. The second is
  // destroyed before its turn, so delivery must notice that and pass over it.
  firstListener.action = [this, &secondListener](const std::string& /*kind*/, rw::GameObject& /*other*/) {
    engine().destroyImmediate(secondListener);
  };
  // Taken before the step, since afterwards the reference to the second listener no longer refers
  // to a living object.
  const rw::Handle<PhysicsRecorder> second = secondListener.handleAs<PhysicsRecorder>();
  steps(1);
  EXPECT_THAT(firstListener.heard, ElementsAre("trigger-enter Probe"));
  EXPECT_FALSE(second);
}

TEST_F(TriggerEventsTest, ACollidersCreatedInACallbackJoinsTheWorldOnlyAfterDelivery) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  ball("Probe", {0.0F, 0.0F, 0.0F}).getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  PhysicsRecorder& gateHeard = recorder(gate);
  // Both start with values that would fail the checks below, so the test cannot pass if the
  // callback never runs.
  bool seenDuringDelivery = true;
  std::size_t countDuringDelivery = 0;
  gateHeard.action = [&](const std::string& /*kind*/, rw::GameObject& /*other*/) {
    // The box spans y 9.5 to 10.5, well above the gate's top at 2. The ray from 20 down to 5 can
    // therefore meet nothing but this box.
    staticBox("Spawned", {0.0F, 10.0F, 0.0F}, {1.0F, 1.0F, 1.0F});
    EXPECT_TRUE(world.locked());
    countDuringDelivery = world.simulatedCount();
    seenDuringDelivery = world.lineCast({0.0F, 20.0F, 0.0F}, {0.0F, 5.0F, 0.0F}).has_value();
  };
  const std::size_t before = world.simulatedCount();

  steps(1);

  EXPECT_EQ(countDuringDelivery, before);
  EXPECT_FALSE(seenDuringDelivery);
  EXPECT_FALSE(world.locked());
  // The waiting collider joins when delivery ends, within the same step, so the count and the ray
  // find it without another step.
  EXPECT_EQ(world.simulatedCount(), before + 1);
  const auto hit = world.lineCast({0.0F, 20.0F, 0.0F}, {0.0F, 5.0F, 0.0F});
  ASSERT_TRUE(hit.has_value());
  EXPECT_EQ(hit->gameObject->name(), "Spawned");
}

TEST_F(TriggerEventsTest, ADisabledListenerHearsNothing) {
  rw::GameObject& gate = trigger("Gate", {0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
  ball("Probe", {0.0F, 0.0F, 0.0F}).getComponent<rw::physics::RigidBody>()->setUseGravity(false);
  PhysicsRecorder& heard = recorder(gate);
  // Disabled before the first step, so the entry that the overlapping ball would cause finds no
  // enabled listener on the gate.
  heard.setEnabled(false);
  steps(2);
  EXPECT_TRUE(heard.heard.empty());
}

}  // namespace
}  // namespace ringway::testing
