#include "game/garage/vehicle_skins.hpp"

#include <array>

namespace ringway {
namespace {

constexpr std::array<SkinPattern, 4> Patterns{{
    {"Plain", {0.0F, 0.0F, 0.0F}},
    {"Racing Stripe", {0.95F, 0.95F, 0.92F}},
    {"Flame Band", {0.95F, 0.45F, 0.08F}},
    {"Carbon Band", {0.12F, 0.12F, 0.14F}},
}};

constexpr std::array<PoliceLightSet, 3> LightSets{{
    {"None", {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}},
    {"Red Blue", {1.0F, 0.1F, 0.1F}, {0.15F, 0.3F, 1.0F}},
    {"Amber", {1.0F, 0.65F, 0.05F}, {1.0F, 0.65F, 0.05F}},
}};

}  // namespace

std::span<const SkinPattern> skinPatterns() {
  return Patterns;
}

std::span<const PoliceLightSet> policeLightSets() {
  return LightSets;
}

std::string patternMaterialName(const SkinPattern& pattern) {
  return "VehiclePattern " + std::string(pattern.name);
}

}  // namespace ringway
