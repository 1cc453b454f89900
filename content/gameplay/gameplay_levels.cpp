#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/world/level_dressing.hpp"
#include "engine/core/engine.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "game/driving/checkpoint_triggers.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/levels/course_path.hpp"
#include "game/tasks/game_tasks_controller.hpp"
#include "game/tasks/ring_movement.hpp"
#include "game/tasks/rings_management.hpp"

namespace ringway::content::gameplay {
namespace {

/// The controller object of the scene; bindings name it so that relays reach its operations.
constexpr const char* ControllerName = "GameController";

/// One dash and one gap of the road's centre line per copy of the road texture, metres.
constexpr float RoadMarkingRepeat = 12.0F;

/// The materials every level shares: glowing gates and pick-ups that read from far away.
struct Looks {
  rw::render::MaterialRef ring;
  rw::render::MaterialRef banner;
  rw::render::MaterialRef post;
  rw::render::MaterialRef nitro;
  rw::render::MaterialRef nitroGlow;
  rw::render::MaterialRef barrier;
};

Looks makeLooks() {
  Looks looks;
  looks.ring = rw::render::makeMaterial("RingGate");
  looks.ring->setColor({1.0F, 0.78F, 0.15F, 1.0F});
  looks.ring->setFloat("_GlossMapScale", 0.8F);
  looks.ring->setFloat("_Metallic", 0.5F);
  looks.ring->setEmission({1.0F, 0.72F, 0.18F}, 1.4F);
  looks.banner = rw::render::makeMaterial("FinishBanner");
  looks.banner->setMainTexture("textures/chequer");
  looks.banner->setEmission({0.35F, 0.35F, 0.35F});
  looks.post = rw::render::makeMaterial("FinishPost");
  looks.post->setColor({0.92F, 0.92F, 0.95F, 1.0F});
  looks.post->setFloat("_GlossMapScale", 0.5F);
  looks.nitro = rw::render::makeMaterial("NitroCanister");
  looks.nitro->setMainTexture("textures/nitro");
  looks.nitro->setFloat("_GlossMapScale", 0.8F);
  looks.nitro->setEmission({0.1F, 0.35F, 1.0F}, 0.6F);
  looks.nitroGlow = rw::render::makeMaterial("NitroGlow");
  looks.nitroGlow->setColor({0.3F, 0.7F, 1.0F, 1.0F});
  looks.nitroGlow->setEmission({0.25F, 0.65F, 1.0F}, 2.0F);
  // Hazards wear the red and white stripes of a road block.
  looks.barrier = rw::render::makeMaterial("Barrier");
  looks.barrier->setMainTexture("textures/kerb");
  looks.barrier->setMainTextureScale({1.0F, 0.5F});
  looks.barrier->setFloat("_GlossMapScale", 0.4F);
  return looks;
}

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
  const bool drawing = rw::render::renderWorld(scene.engine()) != nullptr;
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
    auto& strip = mesh(piece, rw::render::MeshKind::RoadStrip);
    strip.meshName = level.wetRoad ? "wet" : "dry";
    strip.castShadows = false;
    // A dry road wears asphalt with its markings, repeated along each piece's own length; the
    // wet road's mirror brings its own material.
    if (drawing && !level.wetRoad) {
      rw::render::MaterialRef asphalt = rw::render::makeMaterial("Road");
      asphalt->setMainTexture("textures/road");
      asphalt->setMainTextureScale({1.0F, piece.transform().localScale.z / RoadMarkingRepeat});
      asphalt->setFloat("_GlossMapScale", 0.15F);
      strip.setSharedMaterial(asphalt);
    }
  }
}

void buildRings(rw::Scene& scene, rw::GameObject& layout, const TaskLevelData& level,
                rw::GameObject& destination, const Looks& looks) {
  rw::GameObject& parent = scene.create("Rings", &layout);
  // The rings must be the only children of their parent: each child counts as a ring.
  for (std::size_t i = 0; i < level.rings.size(); ++i) {
    rw::GameObject& ring = scene.create("Ring" + std::to_string(i + 1), &parent);
    pose(ring, level.rings[i].position, level.rings[i].heading);
    triggerRelay(ring, {level.roadWidth, 6.0F, 2.0F}, {0.0F, 3.0F, 0.0F})
        .triggerCallBack.addCall<RingsManagement>(parent.handle(), &RingsManagement::TriggeredWithCar);
    rw::GameObject& model = scene.create("RingModel", &ring);
    // A gate most of the road wide, standing on it: it reads from far away and matches the
    // trigger the vehicle must pass.
    model.transform().setPosition(level.rings[i].position + glm::vec3(0.0F, 3.6F, 0.0F));
    model.transform().localScale = {7.0F, 7.0F, 1.6F};
    auto& gate = mesh(model, rw::render::MeshKind::Torus);
    gate.setSharedMaterial(looks.ring);
    // The gate glows by itself: a shadow across it would only make it harder to see.
    gate.receiveShadows = false;
    auto& spin = model.addComponent<RingMovement>();
    spin.z = 1.0F;
  }
  auto& chain = parent.addComponent<RingsManagement>();
  chain.destinationPoint = destination.handle();
  if (rw::GameObject* blackOut = scene.findAny("BlackOut")) {
    chain.BlackOut = blackOut->handle();
  }
}

/// An arch over the finish: two posts and a chequered banner across the road.
void buildFinishGate(rw::Scene& scene, rw::GameObject& destination, const TaskLevelData& level,
                     const Looks& looks) {
  rw::GameObject& gate = scene.create("FinishGate", &destination);
  const float half = level.roadWidth * 0.5F + 1.0F;
  constexpr float height = 6.0F;
  for (const float side : {-1.0F, 1.0F}) {
    rw::GameObject& post = scene.create(side < 0.0F ? "LeftPost" : "RightPost", &gate);
    post.transform().localPosition = {side * half, height * 0.5F, 0.0F};
    post.transform().localScale = {0.5F, height, 0.5F};
    mesh(post, rw::render::MeshKind::Box).setSharedMaterial(looks.post);
  }
  rw::GameObject& banner = scene.create("Banner", &gate);
  banner.transform().localPosition = {0.0F, height - 0.7F, 0.0F};
  banner.transform().localScale = {half * 2.0F + 0.5F, 1.4F, 0.3F};
  auto& cloth = mesh(banner, rw::render::MeshKind::Box);
  cloth.setSharedMaterial(looks.banner);
  cloth.receiveShadows = false;
}

/// A nitro canister standing on the road, with a glowing ring at its foot.
void dressNitro(rw::Scene& scene, rw::GameObject& pickup, const Looks& looks) {
  rw::GameObject& canister = scene.create("Canister", &pickup);
  canister.transform().localPosition = {0.0F, 1.0F, 0.0F};
  // The drum's axis is x: stood on end it is 1.4 tall and 0.8 across.
  canister.transform().setLocalEulerAngles({0.0F, 0.0F, 90.0F});
  canister.transform().localScale = {1.4F, 0.8F, 0.8F};
  auto& body = mesh(canister, rw::render::MeshKind::Cylinder);
  body.meshName = "nitro";
  body.setSharedMaterial(looks.nitro);
  rw::GameObject& glow = scene.create("Glow", &pickup);
  glow.transform().localPosition = {0.0F, 0.15F, 0.0F};
  glow.transform().setLocalEulerAngles({90.0F, 0.0F, 0.0F});
  glow.transform().localScale = {2.6F, 2.6F, 1.0F};
  auto& halo = mesh(glow, rw::render::MeshKind::Torus);
  halo.setSharedMaterial(looks.nitroGlow);
  halo.receiveShadows = false;
  halo.castShadows = false;
}

void buildLayout(rw::Scene& scene, rw::GameObject& root, const TaskLevelData& level, const Looks& looks) {
  rw::GameObject& layout = scene.create("TaskLevel" + std::to_string(level.number), &root);
  rw::GameObject* controller = scene.findAny(ControllerName);
  const rw::ObjectHandle controllerHandle = controller != nullptr ? controller->handle() : rw::ObjectHandle{};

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
  gate.triggerCallBack.addCall<GameTasksController>(controllerHandle, &GameTasksController::initObjective);

  rw::GameObject& destination = scene.create("Destination", &layout);
  pose(destination, level.destination.center, level.destination.heading);
  triggerRelay(destination, level.destination.size, {0.0F, level.destination.size.y * 0.5F, 0.0F})
      .triggerCallBack.addCall<GameTasksController>(controllerHandle, &GameTasksController::GameComplete);
  mesh(destination, rw::render::MeshKind::Plane).meshName = "finish";
  buildFinishGate(scene, destination, level, looks);

  buildRings(scene, layout, level, destination, looks);

  for (std::size_t i = 0; i < level.hazards.size(); ++i) {
    const Volume& volume = level.hazards[i];
    rw::GameObject& hazard = scene.create("Hazard" + std::to_string(i + 1), &layout);
    pose(hazard, volume.center + glm::vec3(0.0F, volume.size.y * 0.5F, 0.0F), volume.heading);
    // The unit box mesh and the unit collider both take the hazard's size from its scale.
    hazard.addComponent<rw::physics::BoxCollider>(glm::vec3(1.0F));
    hazard.transform().localScale = volume.size;
    auto& block = mesh(hazard, rw::render::MeshKind::Box);
    block.meshName = "barrier";
    if (looks.barrier != nullptr) {
      block.setSharedMaterial(looks.barrier);
    }
    auto& relay = hazard.addComponent<CollisionAndTriggerHandler>();
    relay.comparingTag = std::string(PlayerTag);
    relay.isCollisionToBeCalled = true;
    relay.collisionCallBack.addCall<GameTasksController>(controllerHandle, &GameTasksController::GameFailed);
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
    dressNitro(scene, pickup, looks);
    auto& relay = triggerRelay(pickup, {3.0F, 3.0F, 3.0F}, {0.0F, 1.5F, 0.0F});
    relay.isDestroyAfterTrigger = true;
    relay.triggerCallBack.addCall<GameTasksController>(controllerHandle, &GameTasksController::NitroPickUp);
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
  // Added once the layout is inactive, so that only the level brought into play is dressed.
  layout.addComponent<content::LevelDressing>().level = level;
}

}  // namespace

void buildLevels(rw::Scene& scene, const std::vector<TaskLevelData>& levels) {
  rw::GameObject& root = scene.create(std::string(TaskLevelsRoot));
  const Looks looks = makeLooks();
  for (const TaskLevelData& level : levels) {
    buildLayout(scene, root, level, looks);
  }
}

}  // namespace ringway::content::gameplay
