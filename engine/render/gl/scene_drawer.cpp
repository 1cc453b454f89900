/*
 * Draws one view of a scene snapshot into the framebuffer and viewport already set. A draw works
 * out sun, ambient light and fog, clears, culls the items into an opaque and a transparent list,
 * gathers the lights, then draws opaque surfaces, sky, blob shadows and transparent surfaces in
 * that order. Each list entry picks a shader variant from its material and the view, and a serial
 * number tells which programs still lack this view's uniforms. current_ remembers the surface
 * program in use, so code that switches programs must reset it. Initialisation comes before the
 * first draw.
 */
#include "engine/render/gl/scene_drawer.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <glm/gtc/type_ptr.hpp>
#include <random>

#include "engine/render/gl/material_kinds.hpp"
#include "engine/render/gl/shader_sources.hpp"
#include "engine/render/mesh_data.hpp"

namespace rw::render::gl {
namespace {

constexpr std::string_view GlossProperty = "_GlossMapScale";
constexpr std::string_view GlossinessProperty = "_Glossiness";
constexpr std::string_view CubeProperty = "_Cube";
constexpr std::string_view ReflectionTexProperty = "_ReflectionTex";
constexpr std::string_view ProjMatrixProperty = "_ProjMatrix";
/// Below this gloss a probe's reflection would add a few per cent at most (grass, dirt, matte
/// walls), so those surfaces skip the cube map lookup, which is among the dearest a software
/// rasteriser does per pixel.
constexpr float MinProbeGloss = 0.2F;

// The first property present wins: _GlossMapScale, then _Glossiness, then 0.3. That default lies
// above MinProbeGloss, so a lit material that names neither can still take a probe's reflection.
float glossOf(const Material& material) {
  if (material.hasFloat(GlossProperty)) {
    return material.getFloat(GlossProperty);
  }
  return material.hasFloat(GlossinessProperty) ? material.getFloat(GlossinessProperty) : 0.3F;
}

/// The six planes of a view-projection matrix, each (normal, distance) with the inside positive.
std::array<glm::vec4, 6> frustumPlanes(const glm::mat4& m) {
  // After the transpose t[i] is row i of the matrix, so t[3] + t[0] dotted with a point is w + x,
  // which is not negative exactly when -w <= x, inside the left edge. The other five follow the
  // same way, with depth also running from -w to w.
  const glm::mat4 t = glm::transpose(m);
  std::array<glm::vec4, 6> planes{t[3] + t[0], t[3] - t[0], t[3] + t[1],
                                  t[3] - t[1], t[3] + t[2], t[3] - t[2]};
  for (glm::vec4& p : planes) {
    // Dividing by the normal's length turns the plane value into a distance in world units, which
    // the sphere test compares with a radius. The floor avoids a division by zero.
    p /= std::max(glm::length(glm::vec3(p)), 1e-12F);
  }
  return planes;
}

bool sphereVisible(const std::array<glm::vec4, 6>& planes, const glm::vec3& centre, float radius) {
  return std::all_of(planes.begin(), planes.end(),
                     [&](const glm::vec4& p) { return glm::dot(glm::vec3(p), centre) + p.w >= -radius; });
}

}  // namespace

// An environment, when given, decides the sun alone, even when its direction gives none. Otherwise
// the first directional light in the scene serves.
Sun sunOf(const std::optional<Environment>& environment, const SceneSnapshot& scene) {
  Sun sun;
  if (environment) {
    sun.present = glm::length(environment->sunDirection) > 1e-6F;
    // Normalising a zero direction would give NaN, so the sun is then marked absent and its
    // direction set straight down.
    sun.direction = sun.present ? glm::normalize(environment->sunDirection) : glm::vec3(0.0F, -1.0F, 0.0F);
    // Clouds take some of the sun's strength away.
    sun.radiance = environment->sunColor * (1.0F - 0.45F * std::clamp(environment->cloudAmount, 0.0F, 1.0F));
    return sun;
  }
  for (const LightItem& light : scene.lights) {
    if (light.type == LightType::Directional) {
      sun.present = true;
      sun.direction = light.direction;
      sun.radiance = light.radiance;
      break;
    }
  }
  return sun;
}

SceneDrawer::SceneDrawer(const GlApi& api)
    : api_(&api), meshes_(api), programs_(api), sky_(api), blob_(api) {}

SceneDrawer::~SceneDrawer() {
  if (clouds_ != 0) {
    api_->DeleteTextures(1, &clouds_);
  }
  if (emptyVao_ != 0) {
    api_->DeleteVertexArrays(1, &emptyVao_);
  }
}

void SceneDrawer::makeCloudTexture() {
  // Tiling value noise of a few octaves, made once: the sky reads two lookups of it per pixel,
  // far cheaper than working noise out in the shader on a software rasteriser.
  constexpr int Size = 128;
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(0.0F, 1.0F);
  std::vector<float> total(static_cast<std::size_t>(Size * Size), 0.0F);
  float amplitude = 1.0F;
  float sum = 0.0F;
  // The four octaves, of 4, 8, 16 and 32 cells a side, weigh 1, 0.5, 0.25 and 0.125, so sum ends
  // at 1.875 and dividing by it below brings the total back to 0..1.
  for (int cells = 4; cells <= 32; cells *= 2) {
    std::vector<float> lattice(static_cast<std::size_t>(cells * cells));
    for (float& value : lattice) {
      value = unit(random);
    }
    const auto at = [&](int x, int y) {
      // Indices wrap round the lattice, which is what makes the texture tile: with 4 cells, the
      // last texels of a row blend toward column 4, which reads column 0 again.
      const int row = (y % cells + cells) % cells;
      const int column = (x % cells + cells) % cells;
      return lattice[static_cast<std::size_t>(row) * static_cast<std::size_t>(cells) +
                     static_cast<std::size_t>(column)];
    };
    for (int y = 0; y < Size; ++y) {
      for (int x = 0; x < Size; ++x) {
        const float fx = static_cast<float>(x * cells) / Size;
        const float fy = static_cast<float>(y * cells) / Size;
        const int ix = static_cast<int>(fx);
        const int iy = static_cast<int>(fy);
        const float tx = glm::smoothstep(0.0F, 1.0F, fx - static_cast<float>(ix));
        const float ty = glm::smoothstep(0.0F, 1.0F, fy - static_cast<float>(iy));
        const float top = glm::mix(at(ix, iy), at(ix + 1, iy), tx);
        const float bottom = glm::mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
        total[static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)] +=
            glm::mix(top, bottom, ty) * amplitude;
      }
    }
    sum += amplitude;
    amplitude *= 0.5F;
  }
  std::vector<std::uint8_t> texels(total.size());
  for (std::size_t i = 0; i < total.size(); ++i) {
    texels[i] = static_cast<std::uint8_t>(std::clamp(total[i] / sum, 0.0F, 1.0F) * 255.0F);
  }
  api_->GenTextures(1, &clouds_);
  api_->BindTexture(GL_TEXTURE_2D, clouds_);
  api_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  api_->TexImage2D(GL_TEXTURE_2D, 0, GL_R8, Size, Size, 0, GL_RED, GL_UNSIGNED_BYTE, texels.data());
  api_->PixelStorei(GL_UNPACK_ALIGNMENT, 4);
  api_->GenerateMipmap(GL_TEXTURE_2D);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GlStatus SceneDrawer::initialise() {
  // The programs nearly every scene needs are built now, so a context that cannot build them is
  // found out before the first frame, and that frame does not wait for them.
  SurfaceVariant litBySun;
  litBySun.directionalLights = 1;
  SurfaceVariant unlit;
  unlit.lit = false;
  for (const SurfaceVariant& common : {litBySun, unlit}) {
    if (programs_.get(common) == nullptr) {
      return programs_.status();
    }
  }
  if (GlStatus built = sky_.build(shaders::SkyVertex, shaders::SkyFragment, {}); !built) {
    return built.within("sky");
  }
  // Uniform1i writes to the program in use, and sampler units stay with that program, so setting
  // them once here is enough: the panorama on unit 0, the clouds on unit 1.
  sky_.use();
  api_->Uniform1i(sky_.uniform("uPanorama"), 0);
  api_->Uniform1i(sky_.uniform("uClouds"), 1);
  // A core profile refuses to draw without a vertex array bound, even for a triangle that takes no
  // vertex attributes.
  api_->GenVertexArrays(1, &emptyVao_);
  return {};
}

// Relies on sun_ from the same draw and tests against the depth the opaque surfaces left. A view
// without a sky material, drawn for its environment alone, uses a plain material instead.
void SceneDrawer::drawSky(const ViewParams& view, TextureResolver& textures) {
  static const Material plain("Sky");
  const Material& sky = view.sky != nullptr ? *view.sky : plain;
  sky_.use();
  glm::mat4 rotationOnly = view.view;
  // Dropping the camera's translation keeps the sky infinitely far: the inverse then turns a
  // screen point into a direction that does not change as the camera moves.
  rotationOnly[3] = glm::vec4(0.0F, 0.0F, 0.0F, 1.0F);
  const glm::mat4 inverse = glm::inverse(view.projection * rotationOnly);
  api_->UniformMatrix4fv(sky_.uniform("uInverseViewProjection"), 1, GL_FALSE, glm::value_ptr(inverse));
  const glm::vec4 skyColor =
      sky.hasFloat("_Exposure") ? sky.color() * sky.getFloat("_Exposure") : sky.color();
  api_->Uniform4fv(sky_.uniform("uSkyColor"), 1, glm::value_ptr(skyColor));
  const glm::vec4 ground = glm::vec4(glm::vec3(sky.color()) * 0.35F + glm::vec3(0.18F, 0.16F, 0.14F), 1.0F);
  api_->Uniform4fv(sky_.uniform("uGroundColor"), 1, glm::value_ptr(ground));
  api_->Uniform1f(sky_.uniform("uRotation"), sky.getFloat("_Rotation"));
  api_->Uniform3fv(sky_.uniform("uSunDirection"), 1, glm::value_ptr(sun_.direction));
  const bool own = view.environment.has_value();
  api_->Uniform1i(sky_.uniform("uHasEnvironment"), own ? 1 : 0);
  api_->Uniform1i(sky_.uniform("uHaze"), own && view.environment->hasFog() ? 1 : 0);
  api_->Uniform1f(sky_.uniform("uExposure"),
                  own && sky.hasFloat("_Exposure") ? sky.getFloat("_Exposure") : 1.0F);
  if (own) {
    const Environment& e = *view.environment;
    api_->Uniform3fv(sky_.uniform("uZenith"), 1, glm::value_ptr(e.skyZenith));
    api_->Uniform3fv(sky_.uniform("uHorizon"), 1, glm::value_ptr(e.skyHorizon));
    api_->Uniform3fv(sky_.uniform("uFogColor"), 1, glm::value_ptr(e.fogColor));
    api_->Uniform1f(sky_.uniform("uCloudAmount"), std::clamp(e.cloudAmount, 0.0F, 1.0F));
    api_->Uniform3fv(sky_.uniform("uSunColor"), 1, glm::value_ptr(e.sunColor));
    if (clouds_ == 0) {
      makeCloudTexture();
    }
    api_->ActiveTexture(GL_TEXTURE1);
    api_->BindTexture(GL_TEXTURE_2D, clouds_);
  }
  BoundTexture panorama = textures.resolve(sky.mainTexture());
  if (panorama.id == 0 && sky.hasTexture("_Tex")) {
    panorama = textures.resolve(sky.texture("_Tex"));
  }
  const bool hasPanorama = panorama.id != 0 && panorama.target == GL_TEXTURE_2D;
  api_->Uniform1i(sky_.uniform("uHasPanorama"), hasPanorama ? 1 : 0);
  if (hasPanorama) {
    api_->ActiveTexture(GL_TEXTURE0);
    api_->BindTexture(GL_TEXTURE_2D, panorama.id);
  }
  // The full-screen triangle winds whichever way the view's faces do not: draw it unculled. It
  // lies on the far plane, so the depth test keeps it to the pixels nothing opaque covered.
  api_->Disable(GL_CULL_FACE);
  api_->DepthMask(GL_FALSE);
  api_->DepthFunc(GL_LEQUAL);
  api_->BindVertexArray(emptyVao_);
  api_->DrawArrays(GL_TRIANGLES, 0, 3);
  ++drawCalls_;
  api_->DepthMask(GL_TRUE);
  api_->Enable(GL_CULL_FACE);
  // The sky's program is in use now, so the next surface must call use() again even if its program
  // was the last one before the sky.
  current_ = nullptr;
}

// With an environment the scene's own directional lights are skipped, even when the environment
// has no sun; without one they are taken in scene order until the arrays are full. The other
// lights compete by weight for the point light places.
void SceneDrawer::gatherLights(const ViewParams& view, const SceneSnapshot& scene) {
  lights_ = ViewLights{};
  struct Local {
    const LightItem* light;
    float weight;
  };
  std::vector<Local> locals;
  if (view.environment && sun_.present) {
    lights_.directional = 1;
    lights_.directions[0] = sun_.direction;
    lights_.colors[0] = sun_.radiance;
  }
  for (const LightItem& light : scene.lights) {
    if (light.type == LightType::Directional) {
      if (!view.environment && lights_.directional < shaders::MaxDirectionalLights) {
        const auto index = static_cast<std::size_t>(lights_.directional++);
        lights_.directions[index] = light.direction;
        lights_.colors[index] = light.radiance;
      }
    } else {
      // The lights that matter most here: bright and near the camera.
      const float distance = glm::length(light.position - view.position);
      // A radiance of length 2 with range 10 weighs 1 at a distance of 10 and 0.5 at 30, so a
      // strong far light can still beat a weak near one.
      locals.push_back({&light, glm::length(light.radiance) / (1.0F + distance / light.range)});
    }
  }
  std::sort(locals.begin(), locals.end(), [](const Local& a, const Local& b) { return a.weight > b.weight; });
  lights_.points =
      std::min({static_cast<int>(locals.size()), std::max(view.pixelLightCount, 0), shaders::MaxPointLights});
  for (int i = 0; i < lights_.points; ++i) {
    const LightItem& light = *locals[static_cast<std::size_t>(i)].light;
    const auto index = static_cast<std::size_t>(i);
    lights_.positions[index] = glm::vec4(light.position, light.range);
    lights_.pointColors[index] = light.radiance;
    // A spot carries its direction and cosine; other lights get -2, which lies below every real
    // cosine and so marks them as having no cone.
    lights_.spots[index] = light.type == LightType::Spot ? glm::vec4(light.direction, light.spotCos)
                                                         : glm::vec4(0.0F, 0.0F, 0.0F, -2.0F);
  }
}

// fog_ holds two kinds of fog: x and y are the start and the inverse length for an environment, z
// is a density for a sky material, and the part not used stays 0.
void SceneDrawer::setAir(const ViewParams& view) {
  if (view.environment) {
    const Environment& e = *view.environment;
    ambientSky_ = e.ambientSky;
    ambientGround_ = e.ambientGround;
    fogColor_ = e.fogColor;
    hasFog_ = e.hasFog();
    // Fog from 50 to 250 gives (50, 0.005, 0). The inverse is taken only when there is fog, so an
    // environment without it never reaches the division.
    fog_ = hasFog_ ? glm::vec3(e.fogStart, 1.0F / (e.fogEnd - e.fogStart), 0.0F) : glm::vec3(0.0F);
  } else if (view.sky != nullptr) {
    const glm::vec3 sky(view.sky->color());
    ambientSky_ = sky * 0.3F + glm::vec3(0.22F);
    ambientGround_ = ambientSky_;
    fogColor_ = glm::mix(sky, glm::vec3(1.0F), 0.55F);
    const float density = view.sky->getFloat("_FogDensity");
    hasFog_ = density > 0.0F;
    fog_ = glm::vec3(0.0F, 0.0F, density);
  } else {
    ambientSky_ = glm::vec3(0.35F, 0.36F, 0.4F);
    ambientGround_ = ambientSky_;
    hasFog_ = false;
    fog_ = glm::vec3(0.0F);
  }
}

void SceneDrawer::drawBlobShadows(const ViewParams& view, const SceneSnapshot& scene) {
  const GpuMesh* plane = meshes_.get(MeshKind::Plane, {});
  // blobTried_ is set before building, so a program that fails is not compiled again for each
  // view; the stored status is reported each time instead.
  if (!blob_.valid() && !blobTried_) {
    // Built on first use: only the lowest quality level draws blobs.
    blobTried_ = true;
    blobBuilt_ =
        blob_
            .build(std::string(shaders::Version) + std::string(shaders::SurfaceVertex), shaders::BlobFragment,
                   {{shaders::PositionAttribute, "aPosition"},
                    {shaders::NormalAttribute, "aNormal"},
                    {shaders::UvAttribute, "aUv"}})
            .within("blob shadows");
  }
  if (!blobBuilt_) {
    noteFailure(blobBuilt_);
    return;
  }
  if (plane == nullptr || !blob_.valid()) {
    return;
  }
  bool started = false;
  for (const DrawItem& item : scene.items) {
    const MeshRenderer* renderer = item.renderer.get();
    // These are the same enabled and layer tests as for surfaces, but without the frustum test: a
    // shadow can be in sight while the object above it is not.
    if (renderer == nullptr || renderer->blobShadow.radius <= 0.0F || !renderer->isActiveAndEnabled() ||
        (view.cullingMask & (1U << static_cast<unsigned>(item.layer & 31))) == 0U) {
      continue;
    }
    // The state is set at the first blob only, so a scene without blobs changes nothing here, and
    // the reset after the loop runs under the same flag.
    if (!started) {
      started = true;
      blob_.use();
      api_->UniformMatrix4fv(blob_.uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
      api_->Uniform4f(blob_.uniform("uMainST"), 1.0F, 1.0F, 0.0F, 0.0F);
      api_->Enable(GL_BLEND);
      // Multiplied onto the ground below; the ground's depth is kept, the disc sits just above it.
      api_->BlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE);
      api_->DepthMask(GL_FALSE);
      api_->Disable(GL_CULL_FACE);
      api_->Enable(GL_POLYGON_OFFSET_FILL);
      // Negative offsets pull the disc toward the camera in depth, which keeps it from flickering
      // against the ground it nearly touches.
      api_->PolygonOffset(-2.0F, -4.0F);
      plane->bind();
      current_ = nullptr;
    }
    const MeshRenderer::BlobShadow& blob = renderer->blobShadow;
    const glm::vec3 origin(item.world[3]);
    glm::mat4 model(1.0F);
    // The plane is stretched in x and z only and stays level whatever the item's rotation. An
    // origin at height 1 with a groundOffset of 1 puts it at 0.02.
    model[0][0] = blob.radius * 2.0F;
    model[2][2] = blob.radius * 2.0F;
    model[3] = glm::vec4(origin.x, origin.y - blob.groundOffset + 0.02F, origin.z, 1.0F);
    api_->UniformMatrix4fv(blob_.uniform("uModel"), 1, GL_FALSE, glm::value_ptr(model));
    api_->Uniform1f(blob_.uniform("uDarkness"), std::clamp(blob.darkness, 0.0F, 1.0F));
    plane->drawSubMesh(0);
    ++drawCalls_;
  }
  if (started) {
    api_->Disable(GL_POLYGON_OFFSET_FILL);
    api_->Enable(GL_CULL_FACE);
    api_->DepthMask(GL_TRUE);
    api_->Disable(GL_BLEND);
  }
}

// The program must be in use already, since the uniform calls write to the current one. Uniforms
// stay with their program, so one upload per view is enough, and the stamp in surface.view records
// it. Without a shadow map the shadow uniforms keep older values; drawPending then picks variants
// with shadow off.
void SceneDrawer::setViewUniforms(SurfaceProgram& surface, const ViewParams& view) {
  const SurfaceUniforms& u = surface.u;
  surface.view = viewSerial_;
  api_->UniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection_));
  api_->Uniform3fv(u.cameraPosition, 1, glm::value_ptr(view.position));
  api_->Uniform3fv(u.ambientSky, 1, glm::value_ptr(ambientSky_));
  api_->Uniform3fv(u.ambientGround, 1, glm::value_ptr(ambientGround_));
  api_->Uniform3fv(u.fogColor, 1, glm::value_ptr(fogColor_));
  api_->Uniform3fv(u.fog, 1, glm::value_ptr(fog_));
  if (view.shadow != nullptr) {
    api_->UniformMatrix4fv(u.worldToShadow, 1, GL_FALSE, glm::value_ptr(view.shadow->worldToShadow()));
    api_->Uniform4fv(u.shadowFade, 1, glm::value_ptr(view.shadow->fadeSphere()));
    api_->Uniform1f(u.shadowTexel, view.shadow->texelSize());
  }
  api_->Uniform3fv(u.directionalDirection, shaders::MaxDirectionalLights,
                   glm::value_ptr(lights_.directions[0]));
  api_->Uniform3fv(u.directionalColor, shaders::MaxDirectionalLights, glm::value_ptr(lights_.colors[0]));
  api_->Uniform4fv(u.pointPosition, shaders::MaxPointLights, glm::value_ptr(lights_.positions[0]));
  api_->Uniform3fv(u.pointColor, shaders::MaxPointLights, glm::value_ptr(lights_.pointColors[0]));
  api_->Uniform4fv(u.spotDirection, shaders::MaxPointLights, glm::value_ptr(lights_.spots[0]));
}

// The shader variant is settled first, because it decides which program runs and which uniforms
// and textures are set. Textures are resolved before any is bound, so a resolver that binds one
// while uploading does not displace those bound here. The units are fixed: 0 main, 1 cube map, 2
// planar reflection, 3 shadow map.
void SceneDrawer::drawPending(const Pending& pending, const ViewParams& view, const SceneSnapshot& scene,
                              TextureResolver& textures) {
  const Material& material = *pending.material;
  const DrawItem& item = *pending.item;
  SurfaceVariant variant;
  variant.lit = !isUnlit(material);
  const BoundTexture main = textures.resolve(material.mainTexture());
  variant.mainTexture = main.id != 0 && main.target == GL_TEXTURE_2D;
  BoundTexture cube;
  BoundTexture reflection;
  if (variant.lit && view.reflections) {
    cube = textures.resolve(material.texture(CubeProperty));
    // The nearest probe's cube map lights glossy surfaces that bring none, except mirrors (a
    // polished floor, a wet road): their own planar reflection shows the same surroundings, and a
    // cube map lookup across a floor filling half the screen would double what its pixels cost.
    if (cube.id == 0 && view.probes && !scene.probes.empty() && glossOf(material) >= MinProbeGloss &&
        !material.hasProperty(ReflectionTexProperty)) {
      const glm::vec3 centre(item.world[3]);
      const ProbeItem* nearest = &scene.probes.front();
      for (const ProbeItem& probe : scene.probes) {
        if (glm::length(probe.position - centre) < glm::length(nearest->position - centre)) {
          nearest = &probe;
        }
      }
      cube = textures.resolve(nearest->texture);
    }
    variant.cube = cube.id != 0 && cube.target == GL_TEXTURE_CUBE_MAP;
    reflection = textures.resolve(material.texture(ReflectionTexProperty));
    variant.reflection =
        reflection.id != 0 && reflection.target == GL_TEXTURE_2D && material.hasMatrix(ProjMatrixProperty);
  }
  // Unlit surfaces keep these at their defaults, so the same programs serve them whatever the
  // lights and fog. For lit ones the exact light counts are part of the variant, and a new count
  // asks for another program.
  if (variant.lit) {
    variant.fog = hasFog_;
    variant.shadow = view.shadow != nullptr && item.renderer->receiveShadows && lights_.directional > 0;
    variant.directionalLights = lights_.directional;
    variant.pointLights = lights_.points;
  }
  SurfaceProgram* surface = programs_.get(variant);
  if (surface == nullptr) {
    noteFailure(programs_.status());  // a program that does not build draws nothing
    return;
  }
  if (current_ != surface) {
    current_ = surface;
    surface->program.use();
  }
  if (surface->view != viewSerial_) {
    setViewUniforms(*surface, view);
  }
  const SurfaceUniforms& u = surface->u;
  api_->UniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(item.world));
  api_->UniformMatrix3fv(u.normalMatrix, 1, GL_FALSE, glm::value_ptr(item.normalMatrix));
  api_->Uniform4fv(u.color, 1, glm::value_ptr(material.color()));
  const glm::vec2 scale = material.mainTextureScale();
  const glm::vec2 offset = material.mainTextureOffset();
  api_->Uniform4f(u.mainST, scale.x, scale.y, offset.x, offset.y);
  api_->Uniform3fv(u.emission, 1, glm::value_ptr(material.emission()));
  if (variant.shadow) {
    api_->ActiveTexture(GL_TEXTURE3);
    api_->BindTexture(GL_TEXTURE_2D, view.shadow->texture());
  }
  if (variant.mainTexture) {
    api_->ActiveTexture(GL_TEXTURE0);
    api_->BindTexture(GL_TEXTURE_2D, main.id);
  }
  if (variant.lit) {
    api_->Uniform1f(u.gloss, glossOf(material));
    api_->Uniform1f(u.metallic, material.getFloat("_Metallic"));
  }
  if (variant.cube) {
    api_->ActiveTexture(GL_TEXTURE1);
    api_->BindTexture(GL_TEXTURE_CUBE_MAP, cube.id);
  }
  if (variant.reflection) {
    // Without a strength of its own the reflection follows the gloss: 0.25 at gloss 0 and 0.75 at
    // gloss 1.
    api_->Uniform1f(u.reflectionStrength, material.hasFloat("_ReflectionStrength")
                                              ? material.getFloat("_ReflectionStrength")
                                              : 0.25F + 0.5F * glossOf(material));
    api_->ActiveTexture(GL_TEXTURE2);
    api_->BindTexture(GL_TEXTURE_2D, reflection.id);
  }
  pending.mesh->bind();
  pending.mesh->drawSubMesh(pending.subMesh);
  ++drawCalls_;
}

// Keeps the first failure only: a GlStatus is true while all is well, so a later failure finds
// drawFailure_ already false. The view goes on drawing what it can and returns this at the end.
void SceneDrawer::noteFailure(const GlStatus& status) {
  if (!status && drawFailure_) {
    drawFailure_ = status;
  }
}

GlStatus SceneDrawer::draw(const ViewParams& view, const SceneSnapshot& scene, TextureResolver& textures,
                           const FallbackMaterial& fallback) {
  drawCalls_ = 0;
  drawFailure_ = {};
  viewProjection_ = view.projection * view.view;
  sun_ = sunOf(view.environment, scene);
  setAir(view);

  api_->Enable(GL_DEPTH_TEST);
  api_->DepthFunc(GL_LEQUAL);
  // glClear obeys the depth mask and the scissor test, so both are put right before the clear
  // below.
  api_->DepthMask(GL_TRUE);
  api_->Disable(GL_BLEND);
  api_->Disable(GL_SCISSOR_TEST);
  api_->Enable(GL_CULL_FACE);
  api_->CullFace(GL_BACK);
  api_->FrontFace(view.counterClockwiseFront ? GL_CCW : GL_CW);
  const bool skyCovers =
      view.clearMode == ClearMode::Sky && (view.sky != nullptr || view.environment.has_value());
  // With a sky to draw the colour is left alone, as the sky fills the pixels the opaque surfaces
  // leave. ClearMode::Sky without a sky material or environment clears to the plain colour.
  switch (skyCovers ? ClearMode::DepthOnly : view.clearMode) {
    case ClearMode::Sky:
    case ClearMode::SolidColor:
      api_->ClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0F);
      api_->Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case ClearMode::DepthOnly:
      api_->Clear(GL_DEPTH_BUFFER_BIT);
      break;
  }

  const std::array<glm::vec4, 6> planes = frustumPlanes(viewProjection_);
  opaque_.clear();
  transparent_.clear();
  for (const DrawItem& item : scene.items) {
    // Layer 5 tests bit 5 of the mask. The & 31 keeps the shift within 32 bits, so layer 33 counts
    // as layer 1.
    if ((view.cullingMask & (1U << static_cast<unsigned>(item.layer & 31))) == 0U) {
      continue;
    }
    const MeshRenderer* renderer = item.renderer.get();
    if (renderer == nullptr || !renderer->isActiveAndEnabled()) {
      continue;
    }
    const GpuMesh* found = meshes_.get(renderer->mesh, renderer->meshName);
    if (found == nullptr) {
      continue;
    }
    const GpuMesh& mesh = *found;
    const glm::vec3 centre(item.world[3]);
    // The largest axis keeps the sphere around the mesh under uneven scale: radius 1 scaled by (1,
    // 2, 3) gives 3.
    const float radius = mesh.radius() * std::max({item.lossyScale.x, item.lossyScale.y, item.lossyScale.z});
    if (!sphereVisible(planes, centre, radius)) {
      continue;
    }
    const float distance = glm::length(centre - view.position);
    const auto& slots = renderer->sharedMaterials();
    for (std::size_t sub = 0; sub < mesh.subMeshCount(); ++sub) {
      // Parts beyond the renderer's slots take their default look (a body's glass stays glass
      // under a single paint material), or slot 0 when there is none.
      MaterialRef material = sub < slots.size() ? slots[sub] : nullptr;
      if (material == nullptr && fallback) {
        material = fallback(*renderer, sub);
      }
      if (material == nullptr && !slots.empty()) {
        material = slots[0];
      }
      if (material == nullptr) {
        continue;
      }
      Pending pending{&item, &mesh, sub, material, distance};
      (isTransparent(*material) ? transparent_ : opaque_).push_back(std::move(pending));
    }
  }
  // Light counts are part of the shader variants, and the new serial makes each program take this
  // view's uniforms on its first use, so both steps come before any item is drawn.
  gatherLights(view, scene);
  ++viewSerial_;
  current_ = nullptr;
  // Near surfaces first, so that the depth test spares the shading of what they hide.
  std::stable_sort(opaque_.begin(), opaque_.end(),
                   [](const Pending& a, const Pending& b) { return a.distance < b.distance; });
  for (const Pending& pending : opaque_) {
    drawPending(pending, view, scene, textures);
  }
  // The sky comes after the opaque surfaces and only where they left the far depth: on a software
  // rasteriser its per-pixel work is paid only for the sky that shows, not under land and road.
  if (skyCovers) {
    drawSky(view, textures);
  }
  // Blobs darken what is already in the framebuffer, so the ground must be there first, and
  // transparent surfaces are then laid over them.
  if (view.blobShadows) {
    drawBlobShadows(view, scene);
  }
  if (!transparent_.empty()) {
    // Farthest first, because blending lays each surface over what is already there.
    std::sort(transparent_.begin(), transparent_.end(),
              [](const Pending& a, const Pending& b) { return a.distance > b.distance; });
    api_->Enable(GL_BLEND);
    api_->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but not written, so one transparent surface never hides another that
    // is drawn after it.
    api_->DepthMask(GL_FALSE);
    for (const Pending& pending : transparent_) {
      drawPending(pending, view, scene, textures);
    }
    api_->DepthMask(GL_TRUE);
    api_->Disable(GL_BLEND);
  }
  api_->BindVertexArray(0);
  return drawFailure_;
}

}  // namespace rw::render::gl
