#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/ring_movement.hpp"
#include "game/tasks/rings_management.hpp"

namespace ringway::content::gameplay {
namespace {

/// The controller object of the scene; bindings name it so that relays reach its operations.
constexpr const char* ControllerName = "GameController";

void pose(rw::GameObject& object, const glm::vec3& position, float heading) {
  object.transform().setPosition(position);
  object.transform().setEulerAngles({0.0F, heading, 0.0F});
}

rw::render::MeshRenderer& mesh(rw::GameObject& object, rw::render::MeshKind kind) {
  auto& renderer = object.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = kind;
  return renderer;
}

/// A trigger volume that relays the player's vehicle entering it.
CollisionAndTriggerHandler& triggerRelay(rw::GameObject& object, const glm::vec3& size,
                                         const glm::vec3& center) {
  auto& collider = object.addComponent<rw::physics::BoxCollider>(size);
  collider.setTrigger(true);
  collider.setCenter(center);
  auto& relay = object.addComponent<CollisionAndTriggerHandler>();
  relay.comparingTag = std::string(PlayerTag);
  relay.isTriggerToBeCalled = true;
  return relay;
}

void buildRoad(rw::Scene& scene, rw::GameObject& layout, const TaskLevelData& level) {
  rw::GameObject& road = scene.create("Road", &layout);
  road.addComponent<CoursePath>().points = level.road;
  for (std::size_t i = 0; i + 1 < level.road.size(); ++i) {
    const glm::vec2 a = level.road[i];
    const glm::vec2 b = level.road[i + 1];
    const glm::vec2 mid = (a + b) * 0.5F;
    const float length = glm::length(b - a);
    const float heading = glm::degrees(std::atan2(b.x - a.x, b.y - a.y));
    rw::GameObject& piece = scene.create("RoadPiece" + std::to_string(i), &road);
    pose(piece, {mid.x, 0.01F, mid.y}, heading);
    // Overlap the pieces a little so the bends have no gaps.
    piece.transform().localScale = {level.roadWidth, 0.02F, length + level.roadWidth * 0.5F};
    mesh(piece, rw::render::MeshKind::RoadStrip).meshName = level.wetRoad ? "wet" : "dry";
  }
}

void buildRings(rw::Scene& scene, rw::GameObject& layout, const TaskLevelData& level,
                rw::GameObject& destination) {
  rw::GameObject& parent = scene.create("Rings", &layout);
  // The rings must be the only children of their parent: each child counts as a ring.
  for (std::size_t i = 0; i < level.rings.size(); ++i) {
    rw::GameObject& ring = scene.create("Ring" + std::to_string(i + 1), &parent);
    pose(ring, level.rings[i].position, level.rings[i].heading);
    triggerRelay(ring, {level.roadWidth, 6.0F, 2.0F}, {0.0F, 3.0F, 0.0F})
        .triggerCallBack.addCall(parent.handle(), "RingsManagement", "TriggeredWithCar");
    rw::GameObject& model = scene.create("RingModel", &ring);
    model.transform().setPosition(level.rings[i].position + glm::vec3(0.0F, 3.5F, 0.0F));
    model.transform().localScale = {3.2F, 3.2F, 1.0F};
    mesh(model, rw::render::MeshKind::Torus);
    auto& spin = model.addComponent<RingMovement>();
    spin.z = 1.0F;
  }
  auto& chain = parent.addComponent<RingsManagement>();
  chain.destinationPoint = destination.handle();
  if (rw::GameObject* blackOut = scene.findAny("BlackOut")) {
    chain.BlackOut = blackOut->handle();
  }
}

void buildLayout(rw::Scene& scene, rw::GameObject& root, const TaskLevelData& level) {
  rw::GameObject& layout = scene.create("TaskLevel" + std::to_string(level.number), &root);
  rw::GameObject* controller = scene.findAny(ControllerName);
  const rw::ObjectHandle controllerHandle = controller != nullptr ? controller->handle() : rw::ObjectHandle{};

  rw::GameObject& terrain = scene.create("Terrain", &layout);
  terrain.transform().localScale = {3000.0F, 1.0F, 3000.0F};
  mesh(terrain, rw::render::MeshKind::Plane).meshName = level.terrain;

  rw::GameObject& start = scene.create("PlayerStart", &layout);
  pose(start, level.start.position + glm::vec3(0.0F, 1.0F, 0.0F), level.start.heading);

  buildRoad(scene, layout, level);

  // Crossing the start line shows the level's objective, once.
  rw::GameObject& startLine = scene.create("StartLine", &layout);
  const float heading = glm::radians(level.start.heading);
  pose(startLine, level.start.position + glm::vec3(std::sin(heading), 0.0F, std::cos(heading)) * 6.0F,
       level.start.heading);
  auto& gate = triggerRelay(startLine, {level.roadWidth, 4.0F, 1.5F}, {0.0F, 2.0F, 0.0F});
  gate.isDestroyAfterTrigger = true;
  gate.triggerCallBack.addCall(controllerHandle, "GameTasksController", "initObjective");

  rw::GameObject& destination = scene.create("Destination", &layout);
  pose(destination, level.destination.center, level.destination.heading);
  triggerRelay(destination, level.destination.size, {0.0F, level.destination.size.y * 0.5F, 0.0F})
      .triggerCallBack.addCall(controllerHandle, "GameTasksController", "GameComplete");
  mesh(destination, rw::render::MeshKind::Plane).meshName = "finish";

  buildRings(scene, layout, level, destination);

  for (std::size_t i = 0; i < level.hazards.size(); ++i) {
    const Volume& volume = level.hazards[i];
    rw::GameObject& hazard = scene.create("Hazard" + std::to_string(i + 1), &layout);
    pose(hazard, volume.center + glm::vec3(0.0F, volume.size.y * 0.5F, 0.0F), volume.heading);
    // The unit box mesh and the unit collider both take the hazard's size from its scale.
    hazard.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
    hazard.transform().localScale = volume.size;
    mesh(hazard, rw::render::MeshKind::Box).meshName = "barrier";
    auto& relay = hazard.addComponent<CollisionAndTriggerHandler>();
    relay.comparingTag = std::string(PlayerTag);
    relay.isCollisionToBeCalled = true;
    relay.collisionCallBack.addCall(controllerHandle, "GameTasksController", "GameFailed");
  }

  for (std::size_t i = 0; i < level.checkpoints.size(); ++i) {
    const Volume& volume = level.checkpoints[i];
    rw::GameObject& marker = scene.create("Checkpoint" + std::to_string(i + 1), &layout);
    pose(marker, volume.center, volume.heading);
    auto& collider = marker.addComponent<rw::physics::BoxCollider>(volume.size);
    collider.setTrigger(true);
    collider.setCenter({0.0F, volume.size.y * 0.5F, 0.0F});
    marker.addComponent<Checker>();
  }

  for (std::size_t i = 0; i < level.nitros.size(); ++i) {
    rw::GameObject& pickup = scene.create("Nitro" + std::to_string(i + 1), &layout);
    pose(pickup, level.nitros[i], 0.0F);
    mesh(pickup, rw::render::MeshKind::Cylinder).meshName = "nitro";
    auto& relay = triggerRelay(pickup, {3.0F, 3.0F, 3.0F}, {0.0F, 1.5F, 0.0F});
    relay.isDestroyAfterTrigger = true;
    relay.triggerCallBack.addCall(controllerHandle, "GameTasksController", "NitroPickUp");
    const rw::ObjectHandle self = pickup.handle();
    relay.triggerCallBack.add([self] {
      if (rw::GameObject* p = self.get()) {
        p->setActive(false);
      }
    });
  }

  rw::GameObject& sparkles = scene.create("Sparkles", &layout);
  sparkles.transform().setPosition(level.destination.center);
  sparkles.setActive(false);
  layout.setActive(false);
}

}  // namespace

void buildLevels(rw::Scene& scene, const std::vector<TaskLevelData>& levels) {
  rw::GameObject& root = scene.create("TaskLevels");
  for (const TaskLevelData& level : levels) {
    buildLayout(scene, root, level);
  }
}

}  // namespace ringway::content::gameplay
