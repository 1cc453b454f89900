#include <algorithm>
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "content/widgets.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/driving/level_start_event.hpp"
#include "game/effects/animate_tiled_texture.hpp"
#include "game/effects/rotate_loop.hpp"
#include "game/effects/star_fx_controller.hpp"
#include "game/effects/star_fx_particles.hpp"
#include "game/effects/vfx_controller.hpp"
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

/// Confetti colours: the game's gold, red, blue, green and white.
constexpr glm::vec4 ConfettiColours[] = {{1.0F, 0.8F, 0.15F, 1.0F},
                                         {0.95F, 0.3F, 0.3F, 1.0F},
                                         {0.3F, 0.6F, 1.0F, 1.0F},
                                         {0.35F, 0.85F, 0.45F, 1.0F},
                                         {1.0F, 1.0F, 1.0F, 1.0F}};
constexpr int ConfettiPieces = 60;
constexpr int StarSparks = 12;

/// Confetti falling over the whole level-complete screen, wide enough for the widest screens.
rw::Template confettiTemplate(rw::ObjectHandle screenHandle) {
  return [screenHandle](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    rw::GameObject* screen = parent != nullptr ? parent : screenHandle.get();
    rw::GameObject& root = scene.create("Confetti", screen);
    root.setTag(std::string(vfxController::EffectsTag));
    fill(root);
    auto& motion = root.addComponent<StarFxParticles>();
    motion.kind = StarFxParticles::Kind::Fall;
    motion.area = {1600.0F, 820.0F};
    motion.seed = 7;
    for (int i = 0; i < ConfettiPieces; ++i) {
      rw::ui::Image& piece = image(root, "Piece" + std::to_string(i + 1), "ui/swatch_matte");
      place(piece.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, {12.0F, 20.0F});
      piece.color = ConfettiColours[static_cast<std::size_t>(i) % std::size(ConfettiColours)];
      piece.raycastTarget = false;
      motion.pieces.push_back(piece.handleAs<rw::ui::Image>());
    }
    return root;
  };
}

/// Small gold stars flying out from the middle of the rating, over and over.
rw::Template starSparksTemplate(rw::ObjectHandle starsHandle) {
  return [starsHandle](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    rw::GameObject* stars = parent != nullptr ? parent : starsHandle.get();
    rw::GameObject& root = scene.create("StarSparks", stars);
    root.setTag(std::string(vfxController::EffectsTag));
    place(root, {0.5F, 0.5F}, {0.0F, 0.0F}, {10.0F, 10.0F});
    auto& motion = root.addComponent<StarFxParticles>();
    motion.kind = StarFxParticles::Kind::Burst;
    motion.reach = 240.0F;
    motion.period = 1.6F;
    motion.seed = 11;
    for (int i = 0; i < StarSparks; ++i) {
      rw::ui::Image& spark = image(root, "Spark" + std::to_string(i + 1), "effects/star");
      place(spark.gameObject(), {0.5F, 0.5F}, {0.0F, 0.0F}, {26.0F, 26.0F});
      spark.raycastTarget = false;
      motion.pieces.push_back(spark.handleAs<rw::ui::Image>());
    }
    return root;
  };
}

/// The level-complete screen's celebration: when the screen shows, the effects chooser is told
/// the stars this finish earned (it hands them to the reveal, so the two always agree) and
/// brings in the confetti and the sparks about the stars.
void placeResultEffects(rw::Scene& scene) {
  rw::GameObject* complete = scene.findAny("GameCompleteScreen");
  rw::GameObject* stars = complete != nullptr ? complete->findChild("ResultStars") : nullptr;
  auto* reveal = stars != nullptr ? stars->getComponent<starFxController>() : nullptr;
  if (reveal == nullptr) {
    return;
  }
  rw::GameObject& effects = scene.create("ResultEffects", complete);
  auto& chooser = effects.addComponent<vfxController>();
  // Entry 0 of the background effects stands for none.
  chooser.bgFxTemplates = {rw::Template{}, confettiTemplate(complete->handle())};
  chooser.starFx01Templates = {starSparksTemplate(stars->handle())};
  effects.addComponent<LevelStartEvent>().onLevelStart.add(
      [chosen = chooser.handleAs<vfxController>(), earned = reveal->handleAs<starFxController>()] {
        vfxController* effectsChooser = chosen.get();
        const starFxController* rating = earned.get();
        if (effectsChooser != nullptr && rating != nullptr) {
          effectsChooser->ChangedLevel(rating->ea);
        }
      });
}

}  // namespace

void buildEffects(rw::Scene& scene) {
  rw::GameObject* levels = scene.findAny(TaskLevelsRoot);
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
  placeResultEffects(scene);
}

}  // namespace ringway::content::gameplay
