#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/material.hpp"

namespace rw::render {

/// The run's shared materials by name, so that scenes built at different times (the garage and
/// the driving level) reach the same body material and see each other's changes.
class MaterialLibrary {
 public:
  /// The material named `name`, or null.
  [[nodiscard]] MaterialRef find(std::string_view name) const;
  /// The material named `name`, made (with `shader`) if there is none yet. An
  /// empty name makes a material that is not registered.
  MaterialRef obtain(std::string_view name, std::string_view shader = "Standard");
  /// Registers `material` under its own name, replacing any material of that name. Refused
  /// (false) for a null material or an empty name.
  bool add(const MaterialRef& material);
  bool remove(std::string_view name);

  [[nodiscard]] std::size_t size() const { return materials_.size(); }
  [[nodiscard]] std::vector<std::string> names() const;

 private:
  std::map<std::string, MaterialRef, std::less<>> materials_;
};

}  // namespace rw::render
