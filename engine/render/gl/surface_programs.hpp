#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/gl_api.hpp"
#include "engine/render/gl/gl_status.hpp"
#include "engine/render/gl/shader_program.hpp"

namespace rw::render::gl {

/// Which surface program a draw needs: lit or not, the inputs its material brings and the lights
/// of the view. Each combination is its own program, so a pixel runs only what its surface uses.
struct SurfaceVariant {
  bool lit = true;
  bool mainTexture = false;
  bool cube = false;
  bool reflection = false;
  bool fog = false;
  /// Darkened where the sun's shadow map says it is hidden.
  bool shadow = false;
  int directionalLights = 0;
  int pointLights = 0;

  [[nodiscard]] std::uint32_t key() const;
  /// The definitions put before the program's source.
  [[nodiscard]] std::string defines() const;
};

/// The uniforms of a surface program, looked up once.
struct SurfaceUniforms {
  GLint model = -1, normalMatrix = -1, viewProjection = -1, mainST = -1;
  GLint color = -1, gloss = -1, metallic = -1, cameraPosition = -1, ambientSky = -1, ambientGround = -1;
  GLint emission = -1, worldToShadow = -1, shadowFade = -1, shadowTexel = -1;
  GLint directionalDirection = -1, directionalColor = -1, pointPosition = -1, pointColor = -1,
        spotDirection = -1;
  GLint reflectionStrength = -1, fogColor = -1, fog = -1;
};

struct SurfaceProgram {
  explicit SurfaceProgram(const GlApi& api) : program(api) {}
  ShaderProgram program;
  SurfaceUniforms u;
  /// How building it went.
  GlStatus built;
  /// The view whose uniforms the program holds now.
  std::uint64_t view = 0;
};

/// Builds surface programs on first use and keeps them.
class SurfacePrograms {
 public:
  explicit SurfacePrograms(const GlApi& api) : api_(&api) {}
  SurfacePrograms(const SurfacePrograms&) = delete;
  SurfacePrograms& operator=(const SurfacePrograms&) = delete;

  /// The program, or null when it does not build (`status` says why; a variant that failed is
  /// not built again).
  SurfaceProgram* get(const SurfaceVariant& variant);
  /// How building the program of the last `get` went.
  [[nodiscard]] const GlStatus& status() const { return *last_; }

 private:
  const GlApi* api_;
  std::map<std::uint32_t, std::unique_ptr<SurfaceProgram>> programs_;
  /// Points into `programs_` (whose entries never move), or at a fine status before any `get`.
  const GlStatus* last_ = &fine_;
  GlStatus fine_;
};

}  // namespace rw::render::gl
