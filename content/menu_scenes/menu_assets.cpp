/*
 * Reads the main menu's vehicle catalogue, paint colours and sounds from the assets, turning a
 * failed load into an empty or null result so that building can go on.
 */
#include "content/menu_scenes/menu_assets.hpp"

#include "content/asset_folder.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"

namespace ringway::content::menu {

VehicleCatalog loadMenuCatalog(rw::Engine& engine) {
  VehicleCatalogResult result =
      loadVehicleCatalog((content::assetFolder() / "vehicles" / "vehicles.xml").string());
  if (!result.ok()) {
    engine.log().error("The vehicles file cannot be used (" + result.error + "); the garage has no vehicles");
    return {};
  }
  // The catalogue is a member of a local, which a plain return would copy; the move avoids that.
  return std::move(result.catalog);
}

std::vector<glm::vec4> paletteOf(const VehicleCatalog& catalog) {
  std::vector<glm::vec4> palette;
  palette.reserve(catalog.palette.size());
  for (const PaintColour& paint : catalog.palette) {
    palette.emplace_back(paint.rgb, 1.0F);
  }
  return palette;
}

std::shared_ptr<const rw::audio::AudioClip> menuClip(rw::Engine& engine, const char* path) {
  if (auto* audio = engine.system<rw::audio::AudioSystem>()) {
    return audio->clips().load(path);
  }
  return nullptr;
}

}  // namespace ringway::content::menu
