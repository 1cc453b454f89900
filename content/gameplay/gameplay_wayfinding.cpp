/*
 * Sets up the guide arrow and the slowing ground beside the roads. The arrow starts inactive and
 * is handed to a guide on a separate object, so hiding the arrow leaves the guide active. The
 * distance text and the level roads are looked up by name, so they must be built first; a missing
 * one is skipped.
 */
#include <string>

#include "content/gameplay/gameplay_parts.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/ui/text.hpp"
#include "game/driving/rough_ground.hpp"
#include "game/tasks/way_guide.hpp"

namespace ringway::content::gameplay {
namespace {

/// A flat chevron pointing along its own forward axis: two bars meeting at the tip.
void buildChevron(rw::Scene& scene, rw::GameObject& arrow) {
  // One material is shared by both bars, so a colour change reaches the whole arrow.
  rw::render::MaterialRef paint = rw::render::makeMaterial("GuideChevron");
  paint->setColor({1.0F, 0.78F, 0.1F, 1.0F});
  for (const float side : {-1.0F, 1.0F}) {
    rw::GameObject& bar = scene.create(side < 0.0F ? "LeftBar" : "RightBar", &arrow);
    bar.transform().localPosition = {side * 0.55F, 0.0F, 0.0F};
    // The bars turn opposite ways so that their front ends meet. Half a bar's length, 0.8, times
    // the sine of 40 degrees is about 0.51, which brings each tip from 0.55 to within 0.04 of the
    // centre line.
    bar.transform().localRotation = glm::quat(glm::radians(glm::vec3(0.0F, -side * 40.0F, 0.0F)));
    bar.transform().localScale = {0.4F, 0.12F, 1.6F};
    auto& renderer = bar.addComponent<rw::render::MeshRenderer>();
    renderer.mesh = rw::render::MeshKind::Box;
    renderer.castShadows = false;
    renderer.setSharedMaterial(paint);
  }
}

}  // namespace

void buildWayFinding(rw::Scene& scene, const std::vector<TaskLevelData>& levels) {
  rw::GameObject& arrow = scene.create("GuideArrow");
  buildChevron(scene, arrow);
  arrow.setActive(false);
  auto& guide = scene.create("WayGuide").addComponent<WayGuide>();
  guide.arrow = arrow.handle();
  if (rw::GameObject* text = scene.findAny("GuideText")) {
    if (auto* t = text->getComponent<rw::ui::Text>()) {
      guide.distanceText = t->handleAs<rw::ui::Text>();
    }
  }
  // Beside every road the ground slows the vehicle.
  for (const TaskLevelData& level : levels) {
    rw::GameObject* road = scene.findAny("/TaskLevels/TaskLevel" + std::to_string(level.number) + "/Road");
    if (road == nullptr) {
      continue;
    }
    // The component takes half the road's width: a road 12 wide gets 6.
    road->addComponent<RoughGround>().halfWidth = level.roadWidth * 0.5F;
  }
}

}  // namespace ringway::content::gameplay
