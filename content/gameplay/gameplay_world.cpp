#include "content/gameplay/gameplay_parts.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/effects/wet_road_reflection.hpp"
#include "vehicle/chase_camera.hpp"

namespace ringway::content::gameplay {

void buildWorld(rw::Scene& scene) {
  rw::GameObject& ground = scene.create("Ground");
  ground.transform().setPosition({0.0F, -0.5F, 0.0F});
  ground.addComponent<rw::physics::BoxCollider>(glm::vec3(6000.0F, 1.0F, 6000.0F));

  rw::GameObject& sun = scene.create("Sun");
  sun.addComponent<rw::render::Light>();
  sun.transform().setEulerAngles({50.0F, -30.0F, 0.0F});

  rw::GameObject& camera = scene.create("MainCamera");
  camera.setTag("MainCamera");
  camera.addComponent<rw::render::Camera>();
  // The chase camera finds its target when the chosen vehicle is activated (see the HUD step).
  camera.addComponent<rw::vehicle::VehicleChaseCamera>();

  // The levels whose road is wet (every fifth, by the level file) mirror the scene in it. A run
  // that draws nothing switches it off as it starts.
  auto& wet = scene.create("WetRoadReflection").addComponent<WetRoadReflection>();
  // Dark, glossy asphalt whose markings still show through the mirror image.
  wet.wetMaterial = rw::render::makeMaterial("WetRoad");
  wet.wetMaterial->setMainTexture("textures/road");
  wet.wetMaterial->setMainTextureScale({1.0F, 4.0F});
  wet.wetMaterial->setColor({0.55F, 0.57F, 0.62F, 1.0F});
  wet.wetMaterial->setFloat("_GlossMapScale", 0.9F);
  wet.wetMaterial->setFloat("_ReflectionStrength", 0.4F);
}

}  // namespace ringway::content::gameplay
