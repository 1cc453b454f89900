/*
 * Ties the engine's model shelf to the game's asset folder, and turns image addresses and vehicle
 * names into the names of files there.
 */
#include "content/world/world_models.hpp"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "content/asset_folder.hpp"

namespace ringway::content {

rw::render::gltf::ModelShelf& worldModels(rw::Engine& engine) {
  // Has to be asked before `modelShelf` is called, so that only the call that finds no shelf yet
  // sets the folder and the image namer.
  const bool fresh = engine.system<rw::render::gltf::ModelShelf>() == nullptr;
  rw::render::gltf::ModelShelf& shelf = rw::render::gltf::modelShelf(engine);
  if (fresh) {
    shelf.setFolder(assetFolder() / "models");
    shelf.setImageNamer(&textureForImage);
  }
  return shelf;
}

std::string textureForImage(std::string_view imageUri) {
  const std::string stem = std::filesystem::path(std::string(imageUri)).stem().string();
  // The lambda takes `unsigned char` because `std::isalnum` is undefined for negative values.
  const bool plain = !stem.empty() && std::all_of(stem.begin(), stem.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || c == '_' || c == '-';
  });
  if (!plain || !std::filesystem::exists(assetFolder() / "textures" / (stem + ".png"))) {
    return {};
  }
  return "textures/" + stem;
}

std::string vehicleModelFile(std::string_view name) {
  std::string file = "vehicle_";
  for (const char c : name) {
    file += c == ' ' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return file + ".glb";
}

}  // namespace ringway::content
