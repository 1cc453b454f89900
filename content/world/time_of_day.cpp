#include "content/world/time_of_day.hpp"

#include <array>
#include <utility>

namespace ringway::content {
namespace {

rw::render::Environment noon() {
  rw::render::Environment e;
  e.sunDirection = {-0.3F, -0.85F, 0.45F};
  e.sunColor = {1.05F, 1.0F, 0.92F};
  e.skyZenith = {0.22F, 0.45F, 0.82F};
  e.skyHorizon = {0.7F, 0.8F, 0.92F};
  e.ambientSky = {0.42F, 0.48F, 0.58F};
  e.ambientGround = {0.26F, 0.25F, 0.2F};
  e.fogStart = 160.0F;
  e.fogEnd = 900.0F;
  e.cloudAmount = 0.3F;
  return e.matchFogToSky();
}

rw::render::Environment morning() {
  rw::render::Environment e;
  // A low sun from the east-north-east, warm, with a pale sky and some haze.
  e.sunDirection = {-0.75F, -0.35F, -0.55F};
  e.sunColor = {1.05F, 0.88F, 0.7F};
  e.skyZenith = {0.32F, 0.52F, 0.8F};
  e.skyHorizon = {0.92F, 0.84F, 0.76F};
  e.ambientSky = {0.42F, 0.45F, 0.55F};
  e.ambientGround = {0.28F, 0.24F, 0.2F};
  e.fogStart = 90.0F;
  e.fogEnd = 650.0F;
  e.cloudAmount = 0.2F;
  return e.matchFogToSky();
}

rw::render::Environment afternoon() {
  rw::render::Environment e;
  e.sunDirection = {0.55F, -0.6F, 0.55F};
  e.sunColor = {1.05F, 0.96F, 0.84F};
  e.skyZenith = {0.2F, 0.42F, 0.78F};
  e.skyHorizon = {0.74F, 0.8F, 0.88F};
  e.ambientSky = {0.4F, 0.46F, 0.56F};
  e.ambientGround = {0.28F, 0.25F, 0.2F};
  e.fogStart = 140.0F;
  e.fogEnd = 850.0F;
  e.cloudAmount = 0.45F;
  return e.matchFogToSky();
}

rw::render::Environment evening() {
  rw::render::Environment e;
  // The sun low in the west: long shadows, an orange horizon, a deep blue overhead.
  e.sunDirection = {0.8F, -0.22F, 0.3F};
  e.sunColor = {1.1F, 0.66F, 0.38F};
  e.skyZenith = {0.16F, 0.22F, 0.45F};
  e.skyHorizon = {0.98F, 0.62F, 0.38F};
  e.ambientSky = {0.3F, 0.3F, 0.42F};
  e.ambientGround = {0.26F, 0.2F, 0.16F};
  e.fogStart = 100.0F;
  e.fogEnd = 700.0F;
  e.cloudAmount = 0.35F;
  return e.matchFogToSky();
}

rw::render::Environment overcast() {
  rw::render::Environment e;
  // A grey day: the sun dimmed by cloud, bright flat light from the sky, fog closing in.
  e.sunDirection = {-0.2F, -0.9F, 0.3F};
  e.sunColor = {0.45F, 0.46F, 0.5F};
  e.skyZenith = {0.5F, 0.54F, 0.6F};
  e.skyHorizon = {0.7F, 0.72F, 0.75F};
  e.ambientSky = {0.62F, 0.65F, 0.7F};
  e.ambientGround = {0.3F, 0.3F, 0.3F};
  e.fogStart = 60.0F;
  e.fogEnd = 520.0F;
  e.cloudAmount = 0.9F;
  return e.matchFogToSky();
}

using Maker = rw::render::Environment (*)();
constexpr std::array<std::pair<std::string_view, Maker>, 5> Times{{
    {"morning", &morning},
    {"noon", &noon},
    {"afternoon", &afternoon},
    {"evening", &evening},
    {"overcast", &overcast},
}};

}  // namespace

rw::render::Environment timeOfDay(std::string_view name) {
  for (const auto& [known, make] : Times) {
    if (known == name) {
      return make();
    }
  }
  return noon();
}

bool knownTimeOfDay(std::string_view name) {
  for (const auto& entry : Times) {
    if (entry.first == name) {
      return true;
    }
  }
  return false;
}

}  // namespace ringway::content
