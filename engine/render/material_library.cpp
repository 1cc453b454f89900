/*
 * Holds shared materials in a map keyed by name. The map and its callers share one object, so
 * removing or replacing an entry leaves existing holders with their material.
 */
#include "engine/render/material_library.hpp"

namespace rw::render {

MaterialRef MaterialLibrary::find(std::string_view name) const {
  const auto it = materials_.find(name);
  return it == materials_.end() ? nullptr : it->second;
}

// `shader` counts only when the material is made; an existing one is returned with its own shader
// unchanged.
MaterialRef MaterialLibrary::obtain(std::string_view name, std::string_view shader) {
  if (auto it = materials_.find(name); it != materials_.end()) {
    return it->second;
  }
  MaterialRef made = makeMaterial(std::string(name), std::string(shader));
  if (name.empty()) {
    return made;  // nameless: nothing could find it again
  }
  materials_.emplace(std::string(name), made);
  return made;
}

bool MaterialLibrary::add(const MaterialRef& material) {
  if (material == nullptr || material->name().empty()) {
    return false;
  }
  // The key is a copy of the name, so a later `setName` does not move the entry.
  materials_.insert_or_assign(material->name(), material);
  return true;
}

bool MaterialLibrary::remove(std::string_view name) {
  const auto it = materials_.find(name);
  if (it == materials_.end()) {
    return false;
  }
  materials_.erase(it);
  return true;
}

std::vector<std::string> MaterialLibrary::names() const {
  std::vector<std::string> out;
  out.reserve(materials_.size());
  for (const auto& [name, material] : materials_) {
    out.push_back(name);
  }
  return out;
}

}  // namespace rw::render
