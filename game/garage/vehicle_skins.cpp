/*
 * Holds the fixed tables of skins, light sets, plate styles and seat coverings, and hands them out
 * as read-only spans. A choice is stored as a position in its table, so the order of entries is
 * part of the saved data. The spans stay valid for the whole run because the tables have static
 * storage.
 */
#include "game/garage/vehicle_skins.hpp"

#include <array>

namespace ringway {
namespace {

// Add new entries at the end: inserting one before "Flame Band" would turn a stored 2 into a
// different skin. The name also goes into the material name.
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

constexpr std::array<PlateStyle, 3> PlateStyles{{
    {"Classic", {0.96F, 0.96F, 0.93F}, {0.06F, 0.06F, 0.08F}, {0.06F, 0.06F, 0.08F}},
    {"Rear Yellow", {0.98F, 0.80F, 0.10F}, {0.06F, 0.06F, 0.08F}, {0.06F, 0.06F, 0.08F}},
    {"Night", {0.07F, 0.08F, 0.10F}, {0.97F, 0.97F, 0.95F}, {0.72F, 0.74F, 0.78F}},
}};

constexpr std::array<SeatTexture, 3> SeatTextures{{
    {"Black Cloth", {0.10F, 0.10F, 0.11F}},
    {"Tan Leather", {0.72F, 0.50F, 0.28F}},
    {"Red Sport", {0.80F, 0.08F, 0.08F}},
}};

}  // namespace

std::span<const PlateStyle> plateStyles() {
  return PlateStyles;
}

std::span<const SeatTexture> seatTextures() {
  return SeatTextures;
}

// The covering's name is the only part that varies, so names must differ within the table: "Tan
// Leather" gives "VehicleSeat Tan Leather".
std::string seatMaterialName(const SeatTexture& seat) {
  return "VehicleSeat " + std::string(seat.name);
}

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
