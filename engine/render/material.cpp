/*
 * Keeps a material's named floats, textures and matrices in three separate maps, so one name may
 * hold a value of each kind. Getters never insert and answer a missing name with a default, while
 * setters create the entry. Lookups use the string view directly; a key string is built only for a
 * new entry.
 */
#include "engine/render/material.hpp"

namespace rw::render {

namespace {
// One lasting default slot, so that `texture` can return a reference even for a missing property.
const TextureSlot& emptySlot() {
  static const TextureSlot empty;
  return empty;
}
}  // namespace

Material::Material(std::string name, std::string shader)
    : name_(std::move(name)), shader_(std::move(shader)) {}

// Matrices do not count here; `hasMatrix` answers for them.
bool Material::hasProperty(std::string_view property) const {
  return hasFloat(property) || hasTexture(property);
}

bool Material::hasFloat(std::string_view property) const {
  return floats_.find(property) != floats_.end();
}

float Material::getFloat(std::string_view property) const {
  const auto it = floats_.find(property);
  return it == floats_.end() ? 0.0F : it->second;
}

void Material::setFloat(std::string_view property, float value) {
  if (auto it = floats_.find(property); it != floats_.end()) {
    it->second = value;
  } else {
    floats_.emplace(std::string(property), value);
  }
}

bool Material::hasTexture(std::string_view property) const {
  return textures_.find(property) != textures_.end();
}

// The reference points into the slot, so a later `setTexture` on the same property changes what it
// shows.
const std::string& Material::texture(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? emptySlot().texture : it->second.texture;
}

glm::vec2 Material::textureOffset(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? emptySlot().offset : it->second.offset;
}

glm::vec2 Material::textureScale(std::string_view property) const {
  const auto it = textures_.find(property);
  return it == textures_.end() ? emptySlot().scale : it->second.scale;
}

// Creating the slot makes `hasTexture` true even when only an offset or scale was set and the
// texture name is still empty.
TextureSlot& Material::slot(std::string_view property) {
  if (auto it = textures_.find(property); it != textures_.end()) {
    return it->second;
  }
  return textures_.emplace(std::string(property), TextureSlot{}).first->second;
}

void Material::setTexture(std::string_view property, std::string texture) {
  slot(property).texture = std::move(texture);
}

void Material::setTextureOffset(std::string_view property, const glm::vec2& offset) {
  slot(property).offset = offset;
}

void Material::setTextureScale(std::string_view property, const glm::vec2& scale) {
  slot(property).scale = scale;
}

bool Material::hasMatrix(std::string_view property) const {
  return matrices_.find(property) != matrices_.end();
}

glm::mat4 Material::getMatrix(std::string_view property) const {
  const auto it = matrices_.find(property);
  return it == matrices_.end() ? glm::mat4(1.0F) : it->second;
}

void Material::setMatrix(std::string_view property, const glm::mat4& value) {
  if (auto it = matrices_.find(property); it != matrices_.end()) {
    it->second = value;
  } else {
    matrices_.emplace(std::string(property), value);
  }
}

// The maps are copied by value, so later changes to either material do not reach the other.
// Copying a copy adds the suffix again: "Paint (Instance) (Instance)".
std::shared_ptr<Material> Material::copy() const {
  auto made = std::make_shared<Material>(*this);
  made->name_ = name_ + " (Instance)";
  return made;
}

MaterialRef makeMaterial(std::string name, std::string shader) {
  return std::make_shared<Material>(std::move(name), std::move(shader));
}

}  // namespace rw::render
