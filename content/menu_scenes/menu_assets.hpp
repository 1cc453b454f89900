#pragma once

#include <filesystem>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "game/vehicles/vehicle_catalog.hpp"

namespace rw {
class Engine;
namespace audio {
class AudioClip;
}
}  // namespace rw

namespace ringway::content::menu {

/// The shared vehicles file. A file that cannot be read is logged and the menus go on with no
/// vehicles rather than failing.
[[nodiscard]] VehicleCatalog loadMenuCatalog(rw::Engine& engine);

/// The palette as the paint shop uses it (opaque colours).
[[nodiscard]] std::vector<glm::vec4> paletteOf(const VehicleCatalog& catalog);

/// A sound of the asset folder, or null (the game goes on silently).
[[nodiscard]] std::shared_ptr<const rw::audio::AudioClip> menuClip(rw::Engine& engine, const char* path);

}  // namespace ringway::content::menu
