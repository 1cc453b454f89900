// Finding the way in a task level, headless: the road respawn, the way guide and the rough
// ground, on the shipped first level.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/glm.hpp>

#include "engine/core/input.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/rough_ground.hpp"
#include "game/levels/course_path.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/rings_management.hpp"
#include "game/tasks/road_respawn.hpp"
#include "game/tasks/way_guide.hpp"
#include "tests/content/menu_scenes/menu_scene_fixture.hpp"

namespace ringway {
namespace {

// Opens the first task level and keeps its controller, vehicle, rings and road path. Tests lose
// the vehicle on purpose, trigger a return and compare its place with a distance along the road.
class GameplayWayFindingTest : public testing::MenuSceneFixture {
 protected:
  // The four pointers are filled here and are null before it, so every test calls this first. They
  // belong to the scene just loaded.
  void openLevel() {
    prefs().setInt(keys::TutorialSeen, 1);
    open(scenes::GamePlay);
    frames(6);
    ASSERT_EQ(engine().scenes().activeName(), scenes::GamePlay);
    controller = GameTasksController::Instance.get();
    ASSERT_NE(controller, nullptr);
    vehicle = controller->selectedVehicle.get();
    ASSERT_NE(vehicle, nullptr);
    rings = component<RingsManagement>("/TaskLevels/TaskLevel1/Rings");
    path = component<CoursePath>("/TaskLevels/TaskLevel1/Road");
    ASSERT_NE(rings, nullptr);
    ASSERT_NE(path, nullptr);
  }

  /// Drops the vehicle on the grass far from the road, turned away from it and moving.
  void loseTheRoad() {
    // The place is far enough from the road, and the heading different enough, that a return which
    // did nothing would fail the checks on position and direction.
    vehicle->transform().setPosition({80.0F, 0.6F, 20.0F});
    vehicle->transform().setEulerAngles({0.0F, 200.0F, 0.0F});
    frames(2);
  }

  /// How far along the road the vehicle is, and whether it sits on the centre line facing along.
  void expectOnTheRoadAt(float distance) {
    // Height is left out and the place compared on the ground plane, where a heading of 0 faces +z
    // and 90 faces +x, hence sine for x and cosine for z. A dot product above 0.97 allows about 14
    // degrees off the road's heading, and an up.y above 0.95 about 18 degrees of tilt.
    const glm::vec3 p = vehicle->transform().position();
    const glm::vec2 here(p.x, p.z);
    const RoadPose pose = roadPoseAt(*path, distance);
    EXPECT_LT(glm::length(here - pose.position), 1.5F) << "on the centre line, where it returned";
    const glm::vec3 f = vehicle->transform().forward();
    const float h = glm::radians(pose.heading);
    EXPECT_GT(glm::dot(glm::normalize(glm::vec2(f.x, f.z)), glm::vec2(std::sin(h), std::cos(h))), 0.97F)
        << "facing along the road";
    EXPECT_GT(vehicle->transform().up().y, 0.95F) << "on its wheels";
  }

  GameTasksController* controller = nullptr;
  rw::GameObject* vehicle = nullptr;
  RingsManagement* rings = nullptr;
  CoursePath* path = nullptr;
};

TEST_F(GameplayWayFindingTest, ResetReturnsToTheStartThenToTheLastRingPassedOnTheRoadFacingAlongIt) {
  openLevel();
  auto* respawn = component<RoadRespawn>("GameController");
  ASSERT_NE(respawn, nullptr);
  const rw::GameObject* start = object("/TaskLevels/TaskLevel1/PlayerStart");
  const glm::vec3 s = start->transform().position();
  // Turns a world position into a distance along the road, the form in which the expected return
  // points are given.
  const float startAt = path->nearestDistance({s.x, s.z});

  loseTheRoad();
  ASSERT_TRUE(click("ResetCarButton"));
  expectOnTheRoadAt(startAt);
  // The speed is checked only when the vehicle has a body.
  if (auto* body = vehicle->getComponent<rw::physics::RigidBody>()) {
    EXPECT_LT(glm::length(body->velocity()), 1.0F) << "at rest";
  }

  rings->TriggeredWithCar();
  const glm::vec3 ring = rings->ringsArray[0].get()->transform().position();
  const float ringAt = path->nearestDistance({ring.x, ring.z});
  // The start and the ring must lie well apart. With a tolerance of 1.5 metres, a return to the
  // old point could otherwise pass for a return to the new one.
  ASSERT_GT(ringAt, startAt + 20.0F);
  loseTheRoad();
  // Calls the respawn itself this time, where the first return went through the button, so both
  // ways in are covered.
  ASSERT_TRUE(respawn->Respawn());
  expectOnTheRoadAt(ringAt);
}

TEST_F(GameplayWayFindingTest, AFallOrALongRollOverReturnsToTheRoadOnItsOwn) {
  openLevel();
  // Well below the ground, so the return has to come from the height alone, without any button or
  // key.
  vehicle->transform().setPosition({30.0F, -20.0F, 30.0F});
  frames(2);
  EXPECT_GT(vehicle->transform().position().y, -2.0F) << "a fall is caught";

  frames(60);
  vehicle->transform().setPosition({80.0F, 1.5F, 20.0F});
  vehicle->transform().setEulerAngles({0.0F, 0.0F, 180.0F});
  frames(200);  // on its roof for more than two seconds
  const glm::vec3 p = vehicle->transform().position();
  // Measures from the vehicle to the road point nearest to it, so any place on the road passes.
  // Which place it should be is left to the other tests.
  EXPECT_LT(glm::length(glm::vec2(p.x, p.z) - path->pointAt(path->nearestDistance({p.x, p.z}))), 2.0F)
      << "back on the road";
  EXPECT_GT(vehicle->transform().up().y, 0.9F);
}

TEST_F(GameplayWayFindingTest, DrivingOffTheEdgeOfTheCountryReturnsOnceToTheLastRingThenToTheCheckpoint) {
  // Installed before the level opens, so the level's colliders and triggers are built with physics
  // in place.
  rw::physics::installPhysics(engine());  // the edge is a trigger volume
  openLevel();
  auto* respawn = component<RoadRespawn>("GameController");
  auto* body = vehicle->getComponent<rw::physics::RigidBody>();
  rw::GameObject* edge = object("/TaskLevels/TaskLevel1/BoundaryEast");
  auto* checker = component<Checker>("/TaskLevels/TaskLevel1/Checkpoint1");
  ASSERT_NE(respawn, nullptr);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(edge, nullptr);
  ASSERT_NE(checker, nullptr);
  const glm::vec3 s = object("/TaskLevels/TaskLevel1/PlayerStart")->transform().position();
  const glm::vec3 c = checker->transform().position();
  const float startAt = path->nearestDistance({s.x, s.z});
  const float checkpointAt = path->nearestDistance({c.x, c.z});

  // Into the edge at speed, with R pressed in the same frame: one return, not two, and at rest.
  const auto driveOff = [&] {
    frames(1);  // the return point follows the progress made
    // Only lines logged after this mark are searched, so the message of an earlier return cannot
    // satisfy or spoil the checks of this one.
    log().markRead();
    vehicle->transform().setPosition(edge->transform().position() + glm::vec3(0.0F, -89.0F, 0.0F));
    body->setVelocity({30.0F, 0.0F, 0.0F});
    // Pressed before the frames run, so the key and the edge both ask for a return at the same
    // time. The two log lines tell them apart: the edge's must appear and the key's must not.
    engine().input().pressKey(rw::Key::R);
    frames(2);
    EXPECT_TRUE(log().containsSinceMark("Position is Changed."));
    EXPECT_FALSE(log().containsSinceMark("Vehicle back on the road")) << "one return a frame";
    EXPECT_TRUE(active("BlackOut"));
    EXPECT_TRUE(body->isKinematic()) << "held for a moment";
    // The body is kinematic during the hold and must be released within these frames. Its speed is
    // read after that, since the 30 it arrived with could come back on release.
    frames(70);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_LT(glm::length(body->velocity()), 2.0F) << "the speed it left with is gone";
  };
  // No ring has been passed yet, so the return point is still the start.
  driveOff();
  expectOnTheRoadAt(startAt);

  rings->TriggeredWithCar();
  const glm::vec3 ring = rings->ringsArray[0].get()->transform().position();
  driveOff();
  expectOnTheRoadAt(path->nearestDistance({ring.x, ring.z}));
  // Ties the two ways back together: the edge must put the vehicle where the respawn component
  // says its own return point is.
  EXPECT_NEAR(path->nearestDistance({vehicle->transform().position().x, vehicle->transform().position().z}),
              respawn->returnDistance(), 1.5F)
      << "where Reset would have put it";

  // Sets the flag by hand in place of driving through the checkpoint. Nothing else changes between
  // the two drives, so the new return point can only come from it.
  checker->CheckPointReached = true;
  driveOff();
  expectOnTheRoadAt(checkpointAt);
}

TEST_F(GameplayWayFindingTest, TheGuidePointsAtEachRingInTurnThenAtTheFinish) {
  openLevel();
  auto* guide = engine().findComponent<WayGuide>();
  ASSERT_NE(guide, nullptr);
  frames(1);
  EXPECT_TRUE(active("GuideArrow"));
  // The rings component moves objectToPoint on with each pass, so the target is read again on
  // every turn and the pass comes last.
  for (int i = 0; i < rings->totalRingsCount; ++i) {
    const rw::GameObject* target = rings->objectToPoint.get();
    ASSERT_NE(target, nullptr);
    // Turn the vehicle a quarter to the right of the target: the guide then points left.
    const glm::vec3 from = vehicle->transform().position();
    const glm::vec3 to = target->transform().position();
    // The arguments are x then z, giving degrees clockwise from +z. A target straight along +x has
    // heading 90, the vehicle is turned to 180, and the bearing is 90 - 180 = -90.
    const float heading = glm::degrees(std::atan2(to.x - from.x, to.z - from.z));
    vehicle->transform().setEulerAngles({0.0F, heading + 90.0F, 0.0F});
    frames(1);
    EXPECT_FALSE(guide->headingForFinish());
    EXPECT_NEAR(guide->bearing(), -90.0F, 6.0F) << "ring " << i + 1;
    // Searching backwards from position 0 matches only at the start of the text, so this checks
    // the prefix and leaves the changing distance out.
    EXPECT_EQ(text("GuideText").rfind("Ring " + std::to_string(i + 1) + ": ", 0), 0U) << text("GuideText");
    rings->TriggeredWithCar();
  }
  // The guide needs a frame after the last pass to switch from rings to the finish.
  frames(1);
  EXPECT_TRUE(guide->headingForFinish());
  EXPECT_EQ(text("GuideText").rfind("Finish: ", 0), 0U) << text("GuideText");
  const glm::vec3 finish = object("/TaskLevels/TaskLevel1/Destination")->transform().position();
  const glm::vec3 at = vehicle->transform().position();
  EXPECT_NEAR(guide->distance(), glm::length(glm::vec2(finish.x - at.x, finish.z - at.z)), 1.0F);
}

TEST_F(GameplayWayFindingTest, TheGrassBesideTheRoadSlowsTheVehicleAndTheRoadDoesNot) {
  // Without a physics world the body never moves and reads at rest, and the test would pass
  // whatever the rough ground did.
  rw::physics::installPhysics(engine());
  openLevel();
  auto* rough = component<RoughGround>("/TaskLevels/TaskLevel1/Road");
  ASSERT_NE(rough, nullptr);
  auto* body = vehicle->getComponent<rw::physics::RigidBody>();
  ASSERT_NE(body, nullptr);
  // Sends the vehicle off at 30 metres a second, which is 108 km/h, with no throttle from the
  // test. The horizontal speed left after 90 frames is returned in km/h, so it compares directly
  // with roughSpeed.
  const auto coastAt = [&](glm::vec3 from, float heading) {
    vehicle->transform().setPosition(from);
    vehicle->transform().setEulerAngles({0.0F, heading, 0.0F});
    const float h = glm::radians(heading);
    body->setVelocity(glm::vec3(std::sin(h), 0.0F, std::cos(h)) * 30.0F);
    frames(90);
    const glm::vec3 v = body->velocity();
    return glm::length(glm::vec2(v.x, v.z)) * 3.6F;
  };

  // The offRoad reading reflects where the vehicle is now, so it is checked after each run and
  // before the next one moves the vehicle.
  const float onGrass = coastAt({80.0F, 0.6F, 20.0F}, 0.0F);
  EXPECT_TRUE(rough->offRoad());
  EXPECT_LT(onGrass, rough->roughSpeed + 8.0F) << "the grass takes the speed above its limit";

  const RoadPose pose = roadPoseAt(*path, 40.0F);
  const float onRoad = coastAt({pose.position.x, 0.6F, pose.position.y}, pose.heading);
  EXPECT_FALSE(rough->offRoad());
  // The grass run must end below the limit plus 8 and the road run above the limit plus 20.
  // Slowing both surfaces alike could not meet both bounds.
  EXPECT_GT(onRoad, rough->roughSpeed + 20.0F) << "the road keeps it";
}

// The part of the speed above the limit shrinks by drag times time. In the first case the excess
// is 30 - 10 = 20 and the factor 1 x 0.5, so 10 is lost and 20 remains. The second has a
// horizontal speed of exactly 10, under its limit of 12. The third has none at all, so scaling it
// must not divide by zero, and the vertical speed stays as it was in each case.
TEST(RoughGroundVelocity, SlowsOnlyTheHorizontalSpeedAboveTheLimit) {
  struct Case {
    glm::vec3 in;
    float limit;
    glm::vec3 out;
  };
  const Case cases[] = {
      {{0.0F, -3.0F, 30.0F}, 10.0F, {0.0F, -3.0F, 20.0F}},  // half the excess gone in 0.5 s at drag 1
      {{6.0F, 0.0F, 8.0F}, 12.0F, {6.0F, 0.0F, 8.0F}},      // under the limit: untouched
      {{0.0F, 2.0F, 0.0F}, 0.0F, {0.0F, 2.0F, 0.0F}},       // falling straight down: untouched
  };
  for (const Case& c : cases) {
    const glm::vec3 out = roughGroundVelocity(c.in, c.limit, 1.0F, 0.5F);
    EXPECT_NEAR(glm::length(out - c.out), 0.0F, 1e-4F);
  }
}

// The arguments are the facing direction, the own place and the target, all as x and z. Right is
// positive and left negative.
TEST(WayGuideText, BearingAndText) {
  EXPECT_NEAR(bearingTo({0.0F, 1.0F}, {0.0F, 0.0F}, {10.0F, 0.0F}), 90.0F, 1e-3F) << "+x is right of +z";
  EXPECT_NEAR(bearingTo({0.0F, 1.0F}, {0.0F, 0.0F}, {-10.0F, 10.0F}), -45.0F, 1e-3F);
  // Straight behind may come out as 180 or -180, so only the size is compared.
  EXPECT_NEAR(std::abs(bearingTo({0.0F, 1.0F}, {0.0F, 0.0F}, {0.0F, -5.0F})), 180.0F, 1e-3F);
  // The distance is rounded to whole metres, 84.6 becoming 85, and a negative one is shown as 0.
  // For the finish the ring number is ignored, so the 4 below does not appear.
  EXPECT_EQ(guideText(false, 2, 84.6F), "Ring 2: 85 m");
  EXPECT_EQ(guideText(true, 4, -1.0F), "Finish: 0 m");
}

}  // namespace
}  // namespace ringway
