// Physics: one step of a level-sized scene with a vehicle, and the delivery of trigger events.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/prefs/preference_store.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace {

constexpr float Step = 0.02F;

class EntryCounter : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "EntryCounter";
  void onTriggerEnter(rw::physics::Collider& /*other*/) override { benchmark::DoNotOptimize(++entries); }
  long entries = 0;
};

struct PhysicsScene {
  ringway::bench::EngineHost host;
  rw::Engine& engine = host.engine();
  rw::physics::PhysicsWorld& world = rw::physics::installPhysics(engine);

  explicit PhysicsScene(rw::SceneBuildStep build) { host.loadScene(std::move(build), 1, Step); }
};

rw::GameObject& box(rw::Scene& scene, const char* name, glm::vec3 position, glm::vec3 size, bool trigger) {
  rw::GameObject& o = scene.create(name);
  o.transform().localPosition = position;
  o.addComponent<rw::physics::BoxCollider>(size).setTrigger(trigger);
  return o;
}

/// A ground, 200 static boxes (two walls of props round the middle, at 20 and 40 m), 20 ring
/// triggers on an 8 m circle inside them, and one car driving round that circle.
void BM_PhysicsStep200Statics20TriggersOneVehicle(benchmark::State& state) {
  rw::vehicle::VehicleController* car = nullptr;
  PhysicsScene bench([&car](rw::Scene& scene) {
    box(scene, "Ground", {0.0F, -0.5F, 0.0F}, {400.0F, 1.0F, 400.0F}, false);
    for (int i = 0; i < 200; ++i) {
      const float angle = static_cast<float>(i) * 0.0314F;
      const float radius = i % 2 == 0 ? 20.0F : 40.0F;
      box(scene, "Prop", {radius * std::cos(angle), 0.5F, radius * std::sin(angle)}, {1.0F, 1.0F, 1.0F},
          false);
    }
    for (int i = 0; i < 20; ++i) {
      const float angle = static_cast<float>(i) * 0.314F;
      box(scene, "Ring", {8.0F + 8.0F * std::cos(angle), 1.0F, 8.0F * std::sin(angle)}, {3.0F, 3.0F, 0.5F},
          true);
    }
    rw::GameObject& o = scene.create("Car");
    o.transform().localPosition = {0.0F, 0.5F, 0.0F};
    o.addComponent<rw::physics::BoxCollider>(glm::vec3(1.8F, 0.6F, 4.0F)).setCenter({0.0F, 0.6F, 0.0F});
    o.addComponent<rw::physics::RigidBody>(1200.0F);
    car = &o.addComponent<rw::vehicle::VehicleController>();
  });
  car->setExternalInput(0.3F, 0.5F, 0.0F);
  car->maxSpeed = 30.0F;
  for (int i = 0; i < 100; ++i) {
    bench.engine.tick(Step);  // settle, then get going round the circle
  }
  for (auto _ : state) {
    // What the engine's fixed step does: the vehicle's controls, then the physics step.
    car->fixedUpdate();
    bench.world.fixedStep(Step);
  }
  // Still driving at the end, and still on its circle.
  state.counters["speed_kmh"] = car->currentSpeed();
  state.counters["distance_from_centre_m"] =
      glm::length(car->transform().position() - glm::vec3(8.0F, 0.0F, 0.0F));
}
BENCHMARK(BM_PhysicsStep200Statics20TriggersOneVehicle);

/// 100 trigger entries of a car into 100 rings, each ring and the car with a listener.
void BM_Deliver100TriggerEvents(benchmark::State& state) {
  std::vector<rw::physics::PhysicsEvent> events;
  PhysicsScene bench([&events](rw::Scene& scene) {
    rw::GameObject& car = box(scene, "Car", {0.0F, 100.0F, 0.0F}, {1.0F, 1.0F, 1.0F}, false);
    auto& body = car.addComponent<rw::physics::RigidBody>();
    car.addComponent<EntryCounter>();
    rw::physics::PhysicsParty carParty;
    carParty.collider = car.getComponent<rw::physics::BoxCollider>()->handleAs<rw::physics::Collider>();
    carParty.colliderObject = car.handle();
    carParty.body = body.handleAs<rw::physics::RigidBody>();
    carParty.bodyObject = car.handle();
    for (int i = 0; i < 100; ++i) {
      rw::GameObject& ring =
          box(scene, "Ring", {static_cast<float>(i) * 5.0F, 0.0F, 0.0F}, {1.0F, 1.0F, 1.0F}, true);
      ring.addComponent<EntryCounter>();
      rw::physics::PhysicsEvent event;
      event.type = rw::physics::PhysicsEvent::Type::TriggerEnter;
      event.first.collider = ring.getComponent<rw::physics::BoxCollider>()->handleAs<rw::physics::Collider>();
      event.first.colliderObject = ring.handle();
      event.second = carParty;
      events.push_back(event);
    }
  });
  for (auto _ : state) {
    bench.world.deliver(events);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(events.size()));
}
BENCHMARK(BM_Deliver100TriggerEvents);

}  // namespace
