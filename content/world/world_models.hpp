#pragma once

#include <string>
#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/render/gltf/model_shelf.hpp"

namespace ringway::content {

/// The run's model shelf, reading the game's models from the asset folder's "models" and naming
/// their images after the game's textures.
rw::render::gltf::ModelShelf& worldModels(rw::Engine& engine);

/// The texture a model's image address stands for: "textures/" plus the file's stem, when that
/// texture is one the game ships; empty otherwise. Only the stem is used, so an address cannot
/// point the renderer outside the textures folder.
[[nodiscard]] std::string textureForImage(std::string_view imageUri);

/// The model file of the vehicle named `name` ("Thunder GT": "vehicle_thunder_gt.glb").
[[nodiscard]] std::string vehicleModelFile(std::string_view name);

}  // namespace ringway::content
