/*
 * Finds or makes the one body material a vehicle's users share, with the material name as the key
 * into the render world's library.
 */
#include "game/garage/vehicle_body_material.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/material_library.hpp"
#include "engine/render/render_world.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/vehicles/vehicle_catalog.hpp"

namespace ringway {

rw::render::MaterialRef vehicleBodyMaterial(rw::Engine& engine, int vehicle,
                                            const std::vector<glm::vec4>& palette) {
  const std::string name = bodyMaterialName(vehicle);
  rw::render::RenderWorld* world = rw::render::renderWorld(engine);
  if (world != nullptr) {
    if (rw::render::MaterialRef existing = world->materials().find(name)) {
      // Returned as it is, without reading the stored colour again, so paint put on it earlier in
      // the run stays.
      return existing;
    }
  }
  rw::render::MaterialRef material = rw::render::makeMaterial(name);
  // With an empty palette even the fallback index 0 would be out of range, so the colour is left
  // alone and just the finish is set.
  if (!palette.empty()) {
    const int stored = engine.prefs().getInt(keys::color(vehicle));
    material->setColor(palette[static_cast<std::size_t>(
        indexOrFirst(engine.log(), keys::color(vehicle), palette.size(), stored))]);
  }
  material->setFloat(GlossProperty, GlossFinish);
  if (world != nullptr) {
    // From here on, calls for the same vehicle get this material from the lookup above.
    world->materials().add(material);
  }
  return material;
}

}  // namespace ringway
