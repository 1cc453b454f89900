/*
 * Manages material slots and swaps a shared material for a private copy when material() or
 * materials() asks for one. Ownership is decided by comparing a slot with the remembered copy, so
 * the setters can replace slots without touching copies_.
 */
#include "engine/render/renderer.hpp"

#include <utility>

namespace rw::render {

MaterialRef Renderer::sharedMaterial() const {
  return slots_.empty() ? nullptr : slots_.front();
}

void Renderer::setSharedMaterial(MaterialRef material) {
  if (slots_.empty()) {
    slots_.resize(1);
  }
  slots_.front() = std::move(material);
}

void Renderer::setSharedMaterials(std::vector<MaterialRef> materials) {
  slots_ = std::move(materials);
}

bool Renderer::ownsMaterial(std::size_t index) const {
  // The null test is needed because an expired copy locks to null, which would equal an empty
  // slot.
  return index < slots_.size() && index < copies_.size() && slots_[index] != nullptr &&
         copies_[index].lock() == slots_[index];
}

MaterialRef Renderer::ownCopy(std::size_t index) {
  const MaterialRef& current = slots_[index];
  if (current == nullptr || ownsMaterial(index)) {
    return current;
  }
  MaterialRef copy = current->copy();
  // copies_ grows only when a copy is made, so it can be shorter than slots_.
  if (copies_.size() < slots_.size()) {
    copies_.resize(slots_.size());
  }
  copies_[index] = copy;
  slots_[index] = copy;
  return copy;
}

MaterialRef Renderer::material() {
  return slots_.empty() ? nullptr : ownCopy(0);
}

std::vector<MaterialRef> Renderer::materials() {
  std::vector<MaterialRef> out;
  out.reserve(slots_.size());
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    out.push_back(ownCopy(i));
  }
  return out;
}

}  // namespace rw::render
