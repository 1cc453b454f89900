/*
 * Turns a combination of surface features into a shader program, compiled once and then reused.
 * `SurfacePrograms::get` looks the variant's key up, and on a miss puts the version line and the
 * variant's definitions before both stages, builds them and stores the outcome, good or bad. `key`
 * and `defines` have to stay in step: a field that changes the text must also change the key, or
 * two variants would share one program.
 */
#include "engine/render/gl/surface_programs.hpp"

#include <algorithm>

#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

std::uint32_t SurfaceVariant::key() const {
  const auto bit = [](bool on, int shift) { return on ? (1U << static_cast<unsigned>(shift)) : 0U; };
  const auto directional =
      static_cast<std::uint32_t>(std::clamp(directionalLights, 0, shaders::MaxDirectionalLights));
  const auto points = static_cast<std::uint32_t>(std::clamp(pointLights, 0, shaders::MaxPointLights));
  // Flags take bits 0 to 4 and 11, directional lights start at bit 5 and point lights at bit 8,
  // with room for counts up to 7. Lit with fog, one directional and three point lights is 1 + 16 +
  // 32 + 768 = 817. The counts are clamped as in `defines`, so six point lights share the program
  // for four.
  return bit(lit, 0) | bit(mainTexture, 1) | bit(cube, 2) | bit(reflection, 3) | bit(fog, 4) |
         directional << 5U | points << 8U | bit(shadow, 11);
}

std::string SurfaceVariant::defines() const {
  std::string text;
  if (mainTexture) {
    text += "#define HAS_MAIN_TEX\n";
  }
  // Unlit text carries no other definitions; lit text states both light counts even when they are
  // zero.
  if (lit) {
    if (cube) {
      text += "#define HAS_CUBE\n";
    }
    if (reflection) {
      text += "#define HAS_REFLECTION\n";
    }
    if (fog) {
      text += "#define HAS_FOG\n";
    }
    if (shadow) {
      text += "#define HAS_SHADOW\n";
    }
    text += "#define DIRECTIONAL_COUNT " +
            std::to_string(std::clamp(directionalLights, 0, shaders::MaxDirectionalLights)) + "\n";
    text +=
        "#define POINT_COUNT " + std::to_string(std::clamp(pointLights, 0, shaders::MaxPointLights)) + "\n";
  }
  return text;
}

SurfaceProgram* SurfacePrograms::get(const SurfaceVariant& variant) {
  const std::uint32_t key = variant.key();
  if (const auto it = programs_.find(key); it != programs_.end()) {
    last_ = &it->second->built;
    return last_->ok() ? it->second.get() : nullptr;
  }
  auto made = std::make_unique<SurfaceProgram>(*api_);
  const std::string head = std::string(shaders::Version) + variant.defines();
  const std::string vertex = head + std::string(shaders::SurfaceVertex);
  const std::string fragment =
      head + std::string(variant.lit ? shaders::LitFragment : shaders::UnlitFragment);
  made->built = made->program
                    .build(vertex, fragment,
                           {{shaders::PositionAttribute, "aPosition"},
                            {shaders::NormalAttribute, "aNormal"},
                            {shaders::UvAttribute, "aUv"}})
                    .within(variant.lit ? "lit surfaces" : "unlit surfaces");
  // Points at the heap object, not at `made`, so it stays valid when ownership moves into the map
  // below. Storing comes before the failure check, which is what keeps a failed variant from being
  // built again.
  last_ = &made->built;
  SurfaceProgram* program = made.get();
  programs_.emplace(key, std::move(made));
  if (!last_->ok()) {
    return nullptr;
  }
  ShaderProgram& p = program->program;
  SurfaceUniforms& u = program->u;
  u.model = p.uniform("uModel");
  u.normalMatrix = p.uniform("uNormalMatrix");
  u.viewProjection = p.uniform("uViewProjection");
  u.mainST = p.uniform("uMainST");
  u.color = p.uniform("uColor");
  u.gloss = p.uniform("uGloss");
  u.metallic = p.uniform("uMetallic");
  u.cameraPosition = p.uniform("uCameraPosition");
  u.ambientSky = p.uniform("uAmbientSky");
  u.ambientGround = p.uniform("uAmbientGround");
  u.emission = p.uniform("uEmission");
  u.worldToShadow = p.uniform("uWorldToShadow");
  u.shadowFade = p.uniform("uShadowFade");
  u.shadowTexel = p.uniform("uShadowTexel");
  u.directionalDirection = p.uniform("uDirectionalDirection");
  u.directionalColor = p.uniform("uDirectionalColor");
  u.pointPosition = p.uniform("uPointPosition");
  u.pointColor = p.uniform("uPointColor");
  u.spotDirection = p.uniform("uSpotDirection");
  u.reflectionStrength = p.uniform("uReflectionStrength");
  u.fogColor = p.uniform("uFogColor");
  u.fog = p.uniform("uFog");
  // Texture units: 0 main texture, 1 cube map, 2 planar reflection, 3 the sun's shadow map.
  p.use();
  // `Uniform1i` writes to the program in use, hence the `use` first. The values stay with the
  // program, so once is enough.
  api_->Uniform1i(p.uniform("uMainTex"), 0);
  api_->Uniform1i(p.uniform("uCube"), 1);
  api_->Uniform1i(p.uniform("uReflectionTex"), 2);
  api_->Uniform1i(p.uniform("uShadowMap"), 3);
  return program;
}

}  // namespace rw::render::gl
