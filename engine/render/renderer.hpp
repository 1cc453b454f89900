#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace rw::render {

/// What every drawn component has: whether it is drawn (the component's enabled flag) and its
/// material slots.
///
/// Shared and private materials: the slots hold shared materials (`sharedMaterial`); changing
/// one changes every renderer that uses it. `material()` gives this renderer its own copy of
/// slot 0, made on first access and put in the slot, so that changes to it show here only;
/// later calls return the same copy until another material is assigned to the slot. From then
/// on `sharedMaterial()` returns the copy too, as it is what this renderer draws with. The
/// copies die with the renderer (or when replaced) unless someone else still holds them.
class Renderer : public Component {
 public:
  /// Slot 0, or null when there is none.
  [[nodiscard]] MaterialRef sharedMaterial() const;
  /// Sets slot 0 (making it when there are no slots).
  void setSharedMaterial(MaterialRef material);
  [[nodiscard]] const std::vector<MaterialRef>& sharedMaterials() const { return slots_; }
  void setSharedMaterials(std::vector<MaterialRef> materials);

  /// This renderer's own copy of slot 0 (see the class note); null when slot 0 is empty.
  MaterialRef material();
  /// Own copies of every slot, made where a slot still holds a shared material.
  std::vector<MaterialRef> materials();
  /// Whether slot `index` holds a copy this renderer made.
  [[nodiscard]] bool ownsMaterial(std::size_t index) const;

 protected:
  Renderer() = default;

 private:
  MaterialRef ownCopy(std::size_t index);

  std::vector<MaterialRef> slots_;
  /// Per slot: the copy this renderer made for it, compared with what the slot now holds.
  std::vector<std::weak_ptr<Material>> copies_;
};

}  // namespace rw::render
