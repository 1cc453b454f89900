#include <algorithm>
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/effects/animate_tiled_texture.hpp"
#include "game/effects/rotate_loop.hpp"
#include "game/effects/star_fx_controller.hpp"
#include "game/tasks/task_timer.hpp"

namespace ringway::content::gameplay {
namespace {

/// The sparkle flip-book: a 4 x 4 sheet under the asset folder, found by the renderer by name.
constexpr const char* SparkleSheet = "effects/ring_sparkle";
constexpr int SparkleColumns = 4;
constexpr int SparkleRows = 4;
/// The task level's countdown starts at five minutes, counted in sixtieths of a second.
constexpr float CountdownStart = 5.0F * 60.0F * 60.0F;

/// A thin upright card above the finish, turning slowly so that it shows from every side.
void sparkleCard(rw::Scene& scene, rw::GameObject& destination, const rw::render::MaterialRef& sheet) {
  rw::GameObject& card = scene.create("DestinationSparkle", &destination);
  card.transform().localPosition = {0.0F, 4.0F, 0.0F};
  card.transform().localScale = {3.0F, 3.0F, 0.02F};
  auto& renderer = card.addComponent<rw::render::MeshRenderer>();
  renderer.mesh = rw::render::MeshKind::Box;
  renderer.setSharedMaterial(sheet);
  auto& tiles = card.addComponent<AnimateTiledTexture>();
  tiles._columns = SparkleColumns;
  tiles._rows = SparkleRows;
  tiles._framesPerSecond = 12.0F;
  auto& turn = card.addComponent<RotateLoop>();
  turn.Speed = 45.0F;
  turn.RotateY = true;
}

/// The rating of a finish with `timeLeft` of a `countdown` still to go: 1 to 3 stars.
int starsForTimeLeft(float timeLeft, float countdown) {
  if (countdown <= 0.0F) {
    return 1;
  }
  const float share = std::clamp(timeLeft / countdown, 0.0F, 1.0F);
  if (share >= 2.0F / 3.0F) {
    return 3;
  }
  return share >= 1.0F / 3.0F ? 2 : 1;
}

/// When the finish is reached, the result screen's star reveal is given the rating the time left
/// earns: three stars with two thirds of the countdown left, two with a third, one otherwise.
void rateOnArrival(rw::Scene& scene, rw::GameObject& destination) {
  auto* relay = destination.getComponent<CollisionAndTriggerHandler>();
  rw::GameObject* controller = scene.findAny("GameController");
  rw::GameObject* stars = scene.findAny("ResultStars");
  auto* clock = controller != nullptr ? controller->getComponent<TaskTimer>() : nullptr;
  auto* reveal = stars != nullptr ? stars->getComponent<starFxController>() : nullptr;
  if (relay == nullptr || clock == nullptr || reveal == nullptr) {
    return;
  }
  const rw::Handle<TaskTimer> timer = clock->handleAs<TaskTimer>();
  const rw::Handle<starFxController> revealHandle = reveal->handleAs<starFxController>();
  relay->triggerCallBack.add([timer, revealHandle] {
    starFxController* target = revealHandle.get();
    const TaskTimer* left = timer.get();
    if (target != nullptr && left != nullptr) {
      target->ea = starsForTimeLeft(left->CurrentTime, CountdownStart);
    }
  });
}

}  // namespace

void buildEffects(rw::Scene& scene) {
  rw::GameObject* levels = scene.findAny("TaskLevels");
  if (levels == nullptr) {
    return;
  }
  // One material for every level: only the chosen layout is active, so they never animate at once.
  rw::render::MaterialRef sheet = rw::render::makeMaterial("RingSparkle", "Sprites/Default");
  sheet->setMainTexture(SparkleSheet);
  for (const rw::ObjectHandle& layoutHandle : levels->children()) {
    rw::GameObject* layout = layoutHandle.get();
    rw::GameObject* destination = layout != nullptr ? layout->findChild("Destination") : nullptr;
    if (destination == nullptr) {
      continue;
    }
    sparkleCard(scene, *destination, sheet);
    rateOnArrival(scene, *destination);
  }
}

}  // namespace ringway::content::gameplay
