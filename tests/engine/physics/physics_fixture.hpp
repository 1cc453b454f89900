/*
 * Shared base for the physics tests: an engine with physics installed, an empty active scene, and
 * helpers that put simple objects into it. A test builds objects with the helpers, advances time
 * with steps, then looks at transforms, asks the world directly, or reads what a recorder
 * component heard. Recorders receive the physics hooks of the object they sit on and funnel them
 * through one function that writes text and may run a test's action. The helpers return references
 * to objects owned by the scene, which must not be used once the object is destroyed.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collision.hpp"
#include "engine/physics/install_physics.hpp"
#include "engine/physics/physics_listener.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// Writes down every physics hook it hears as "kind other-object", and runs an optional action on
/// each (to destroy or create things from inside delivery).
class PhysicsRecorder : public rw::Component, public rw::physics::PhysicsListener {
 public:
  static constexpr std::string_view TypeName = "PhysicsRecorder";

  void onTriggerEnter(rw::physics::Collider& other) override { note("trigger-enter", other.gameObject()); }
  void onTriggerExit(rw::physics::Collider& other) override { note("trigger-exit", other.gameObject()); }
  void onCollisionEnter(const rw::physics::Collision& collision) override {
    // Stored before the note, so an action run from there already finds the full collision in the
    // list.
    collisions.push_back(collision);
    note("contact-enter", *collision.gameObject);
  }
  void onCollisionExit(const rw::physics::Collision& collision) override {
    note("contact-exit", *collision.gameObject);
  }

  // Belongs to the recorder and goes away with it, so a test that destroys recorders reads the
  // journal instead.
  std::vector<std::string> heard;
  std::vector<rw::physics::Collision> collisions;
  std::function<void(const std::string& kind, rw::GameObject& other)> action;
  /// Shared with the test, so that what a destroyed recorder heard can still be read.
  std::shared_ptr<std::vector<std::string>> journal;

 private:
  // Writes first and runs the action last, so the entry exists even if the action destroys
  // objects, and no member is touched after it returns. A gate hearing a ball gets "trigger-enter
  // Ball" in its own list and "Gate: trigger-enter Ball" in the journal, where the owner's name
  // tells several recorders apart.
  void note(const std::string& kind, rw::GameObject& other) {
    heard.push_back(kind + " " + other.name());
    if (journal) {
      journal->push_back(gameObject().name() + ": " + kind + " " + other.name());
    }
    if (action) {
      action(kind, other);
    }
  }
};

/// A live, empty scene in an engine with physics.
class PhysicsFixture : public EngineFixture {
 protected:
  // Physics is installed in the initializer list, so it is in place before the scene loads in the
  // body.
  PhysicsFixture() : world(rw::physics::installPhysics(engine())) {
    loadScene("Physics", [](rw::Scene& /*scene*/) {});
  }

  rw::Scene& scene() { return *engine().scenes().active(); }

  // Static because it gets no body; adding one afterwards makes it a moving box. The size is the
  // full edge length, so 1 reaches 0.5 to each side of the position.
  rw::GameObject& staticBox(const std::string& name, glm::vec3 position, glm::vec3 size) {
    rw::GameObject& o = scene().create(name);
    o.transform().localPosition = position;
    o.addComponent<rw::physics::BoxCollider>(size);
    return o;
  }
  // Centred half its height below zero, which puts the surface at y 0. An object with a half
  // height of 0.5 therefore rests with its centre at y 0.5.
  rw::GameObject& ground() { return staticBox("Ground", {0.0F, -0.5F, 0.0F}, {100.0F, 1.0F, 100.0F}); }
  rw::GameObject& ball(const std::string& name, glm::vec3 position, float radius = 0.5F) {
    rw::GameObject& o = scene().create(name);
    o.transform().localPosition = position;
    o.addComponent<rw::physics::SphereCollider>(radius);
    o.addComponent<rw::physics::RigidBody>(1.0F);
    return o;
  }
  rw::GameObject& trigger(const std::string& name, glm::vec3 position, glm::vec3 size) {
    rw::GameObject& o = staticBox(name, position, size);
    o.getComponent<rw::physics::BoxCollider>()->setTrigger(true);
    return o;
  }
  // Adds a new recorder on every call, so calling it twice gives one object two listeners.
  PhysicsRecorder& recorder(rw::GameObject& o) { return o.addComponent<PhysicsRecorder>(); }

  /// Frames of 1/50 s: one physics step each.
  void steps(int count) { frames(count, 0.02F); }

  rw::physics::PhysicsWorld& world;
};

}  // namespace ringway::testing
