#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/render/gl/gl_api.hpp"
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
  /// The view whose uniforms the program holds now.
  std::uint64_t view = 0;
};

/// Builds surface programs on first use and keeps them.
class SurfacePrograms {
 public:
  explicit SurfacePrograms(const GlApi& api) : api_(&api) {}

  /// The program, or null when it does not build (`error` says why).
  SurfaceProgram* get(const SurfaceVariant& variant);
  [[nodiscard]] const std::string& error() const { return error_; }

 private:
  const GlApi* api_;
  std::map<std::uint32_t, std::unique_ptr<SurfaceProgram>> programs_;
  std::string error_;
};

}  // namespace rw::render::gl
