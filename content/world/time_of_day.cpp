#include "content/world/time_of_day.hpp"

#include <array>
#include <string>

namespace ringway::content {
namespace {

/// One time of day: the light of `Environment` and the sky picture drawn behind it. The sky
/// pictures (tools/make_textures.py) are painted with the same zenith and horizon colours, and the
/// fog takes the horizon's, so the far land fades into the sky's own edge.
struct TimeRow {
  std::string_view name;
  std::string_view skyPicture;
  glm::vec3 sunDirection;
  glm::vec3 sunColor;
  glm::vec3 skyZenith;
  glm::vec3 skyHorizon;
  glm::vec3 ambientSky;
  glm::vec3 ambientGround;
  float fogStart;
  float fogEnd;
  float cloudAmount;
};

// Morning: a low sun from the east-north-east, warm, with a pale sky and some haze. Evening: the
// sun low in the west, long shadows, an orange horizon, a deep blue overhead. Overcast: the sun
// dimmed by cloud, bright flat light from the sky, fog closing in.
constexpr std::array<TimeRow, 5> Times{{
    {"morning",
     "sky_morning",
     {-0.75F, -0.35F, -0.55F},
     {1.05F, 0.88F, 0.7F},
     {0.32F, 0.52F, 0.8F},
     {0.92F, 0.84F, 0.76F},
     {0.42F, 0.45F, 0.55F},
     {0.28F, 0.24F, 0.2F},
     90.0F,
     650.0F,
     0.2F},
    {"noon",
     "sky_clear",
     {-0.3F, -0.85F, 0.45F},
     {1.05F, 1.0F, 0.92F},
     {0.22F, 0.45F, 0.82F},
     {0.7F, 0.8F, 0.92F},
     {0.42F, 0.48F, 0.58F},
     {0.26F, 0.25F, 0.2F},
     160.0F,
     900.0F,
     0.3F},
    {"afternoon",
     "sky_hazy",
     {0.55F, -0.6F, 0.55F},
     {1.05F, 0.96F, 0.84F},
     {0.2F, 0.42F, 0.78F},
     {0.74F, 0.8F, 0.88F},
     {0.4F, 0.46F, 0.56F},
     {0.28F, 0.25F, 0.2F},
     140.0F,
     850.0F,
     0.45F},
    {"evening",
     "sky_dusk",
     {0.8F, -0.22F, 0.3F},
     {1.1F, 0.66F, 0.38F},
     {0.16F, 0.22F, 0.45F},
     {0.98F, 0.62F, 0.38F},
     {0.3F, 0.3F, 0.42F},
     {0.26F, 0.2F, 0.16F},
     100.0F,
     700.0F,
     0.35F},
    {"overcast",
     "sky_overcast",
     {-0.2F, -0.9F, 0.3F},
     {0.45F, 0.46F, 0.5F},
     {0.5F, 0.54F, 0.6F},
     {0.7F, 0.72F, 0.75F},
     {0.62F, 0.65F, 0.7F},
     {0.3F, 0.3F, 0.3F},
     60.0F,
     520.0F,
     0.9F},
}};
constexpr std::size_t Noon = 1;

const TimeRow& rowOf(std::string_view name) {
  for (const TimeRow& row : Times) {
    if (row.name == name) {
      return row;
    }
  }
  return Times[Noon];
}

}  // namespace

rw::render::Environment timeOfDay(std::string_view name) {
  const TimeRow& row = rowOf(name);
  rw::render::Environment e;
  e.sunDirection = row.sunDirection;
  e.sunColor = row.sunColor;
  e.skyZenith = row.skyZenith;
  e.skyHorizon = row.skyHorizon;
  e.ambientSky = row.ambientSky;
  e.ambientGround = row.ambientGround;
  e.fogStart = row.fogStart;
  e.fogEnd = row.fogEnd;
  e.cloudAmount = row.cloudAmount;
  return e.matchFogToSky();
}

bool knownTimeOfDay(std::string_view name) {
  for (const TimeRow& row : Times) {
    if (row.name == name) {
      return true;
    }
  }
  return false;
}

rw::render::MaterialRef skyMaterial(std::string_view picture) {
  rw::render::MaterialRef sky = rw::render::makeMaterial("Sky " + std::string(picture), "Skybox/Panoramic");
  sky->setMainTexture("textures/" + std::string(picture));
  sky->setFloat("_Rotation", 0.0F);
  return sky;
}

rw::render::MaterialRef timeOfDaySky(std::string_view name) {
  return skyMaterial(rowOf(name).skyPicture);
}

}  // namespace ringway::content
