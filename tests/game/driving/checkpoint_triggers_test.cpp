/*
 * Checks that driving into trigger volumes sends the player's vehicle to a return point or
 * restarts the level. A vehicle that enters the return volume lands on the first point until it
 * has entered the checker, and on the second point from then on. The tests call onTriggerEnter
 * directly and read the outcome from transforms, the preference store, the log and the platform's
 * vibration count. Frames are run where an effect is delayed, namely the release of the body and
 * the change of scene.
 */
#include "game/driving/checkpoint_triggers.hpp"

#include <gtest/gtest.h>

#include "content/scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

/// A level with a task controller, a tagged vehicle with a body, a stranger, two return points,
/// a checker and a return volume. Trigger entries are delivered by calling the hooks, as the
/// physics world does after its step.
class CheckpointTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    content::registerGame(engine());
    rw::physics::installPhysics(engine());
    loadScene("Level", [this](rw::Scene& s) {
      auto& c = s.create("Controller").addComponent<GameTasksController>();
      rw::GameObject& blackOut = s.create("BlackOut");
      // Starts hidden, so that finding it active after a return proves that the handler switched
      // it on.
      blackOut.setActive(false);
      c.BlackOut = blackOut.handle();
      rw::GameObject& car = s.create("Car");
      car.setTag(std::string(PlayerTag));
      car.addComponent<rw::physics::RigidBody>();
      carCollider = car.addComponent<rw::physics::BoxCollider>().handleAs<rw::physics::BoxCollider>();
      c.selectedVehicle = car.handle();
      // Carries no tag and is not the selected vehicle, but has a collider, so a hook can be
      // called with it just as with the car.
      stranger =
          s.create("Stranger").addComponent<rw::physics::BoxCollider>().handleAs<rw::physics::BoxCollider>();
      rw::GameObject& first = s.create("First");
      first.transform().setPosition({1, 0, 1});
      rw::GameObject& second = s.create("Second");
      second.transform().setPosition({50, 0, 50});
      checker = s.create("Checker").addComponent<Checker>().handleAs<Checker>();
      auto& h = s.create("Return").addComponent<CheckPointHandler>();
      h.FirstCheckPoint = first.handle();
      h.SecondCheckPoint = second.handle();
      handler = h.handleAs<CheckPointHandler>();
      failed = s.create("Hazard").addComponent<GameFailed>().handleAs<GameFailed>();
    });
  }
  // Goes through the collider's handle, so it needs the level loaded and the car alive.
  rw::GameObject& car() { return carCollider->gameObject(); }

  rw::Handle<rw::physics::BoxCollider> carCollider;
  rw::Handle<rw::physics::BoxCollider> stranger;
  rw::Handle<Checker> checker;
  rw::Handle<CheckPointHandler> handler;
  rw::Handle<GameFailed> failed;
};

TEST_F(CheckpointTest, ReturnGoesToTheFirstPointUntilTheCheckerIsPassed) {
  // SetUp leaves CP_Checker unassigned, so the handler has to find the checker itself. The second
  // half of the test rests on that link, hence an assertion that stops here.
  ASSERT_EQ(handler->CP_Checker.get(), checker.get());
  car().transform().setPosition({9, 9, 9});
  handler->onTriggerEnter(*carCollider);
  EXPECT_EQ(car().transform().position(), glm::vec3(1, 0, 1));
  // The body is kinematic while the car is held at the return point, which keeps the simulation
  // from carrying it away.
  EXPECT_TRUE(car().getComponent<rw::physics::RigidBody>()->isKinematic());
  EXPECT_TRUE(GameTasksController::Instance->BlackOut->activeSelf());
  EXPECT_TRUE(log().containsSinceMark("Position is Changed."));
  // At 60 frames a second this is about 1.03 s, just past the one-second hold.
  frames(62);
  EXPECT_FALSE(car().getComponent<rw::physics::RigidBody>()->isKinematic()) << "released a second later";

  checker->onTriggerEnter(*carCollider);
  EXPECT_TRUE(checker->CheckPointReached);
  EXPECT_FALSE(checker->gameObject().activeSelf());
  // Two returns in a row show that passing the checker has a lasting effect and is not used up by
  // the first return.
  for (int i = 0; i < 2; ++i) {
    handler->onTriggerEnter(*carCollider);
    EXPECT_EQ(car().transform().position(), glm::vec3(50, 0, 50));
  }
  // One return before the checker and two after it make three; entering the checker itself adds
  // none.
  EXPECT_EQ(platform().vibrations(), 3);
}

TEST_F(CheckpointTest, OnlyThePlayersVehicleTriggersAnything) {
  handler->onTriggerEnter(*stranger);
  checker->onTriggerEnter(*stranger);
  failed->onTriggerEnter(*stranger);
  EXPECT_EQ(platform().vibrations(), 0);
  EXPECT_FALSE(checker->CheckPointReached);
  // An absent key shows that the hazard did not even request a restart.
  EXPECT_FALSE(prefs().hasKey(keys::ZOLTSceneToLoadName));
}

TEST_F(CheckpointTest, AHazardRestartsTheLevelThroughTheLoadingScene) {
  failed->onTriggerEnter(*carCollider);
  EXPECT_EQ(platform().vibrations(), 1);
  EXPECT_EQ(prefs().getString(keys::ZOLTSceneToLoadName), "GamePlay");
  // The target name is stored at once, but the active scene is read after a frame has passed, when
  // the load has been carried out.
  frames(1);
  EXPECT_EQ(engine().scenes().activeName(), "ZOLTInGameLoadingAnimated");
}

}  // namespace
}  // namespace ringway
