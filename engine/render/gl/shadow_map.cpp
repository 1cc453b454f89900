/*
 * Renders the scene's depth as the sun sees it into a square depth texture, and derives the matrix
 * that turns a world position into a lookup in it. `draw` drives everything: it builds the program
 * if nobody has yet, makes the image match the asked size, fits an orthographic box around the
 * near part of the view, then draws the casters that touch it. The matrix, fade sphere and texel
 * size stay in members until a later `draw` gets far enough to replace them, so after an early
 * failure they still describe the previous image. The GL names belong to this object.
 */
#include "engine/render/gl/shadow_map.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/gl/material_kinds.hpp"
#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

ShadowMap::~ShadowMap() {
  release();
}

// Zeroing the names makes a repeated call harmless, and the zero size makes the next `ensure`
// build a new image.
void ShadowMap::release() {
  if (framebuffer_ != 0) {
    api_->DeleteFramebuffers(1, &framebuffer_);
    framebuffer_ = 0;
  }
  if (texture_ != 0) {
    api_->DeleteTextures(1, &texture_);
    texture_ = 0;
  }
  size_ = 0;
}

GlStatus ShadowMap::initialise() {
  // Set before the build, so that a failure counts as tried too and `draw` keeps returning the
  // stored status instead of compiling every frame.
  built_ = true;
  program_ =
      depth_.build(shaders::DepthVertex, shaders::DepthFragment, {{shaders::PositionAttribute, "aPosition"}})
          .within("shadow depth");
  if (program_) {
    uModel_ = depth_.uniform("uModel");
    uViewProjection_ = depth_.uniform("uViewProjection");
  }
  return program_;
}

GlStatus ShadowMap::ensure(int size) {
  if (size == size_ && framebuffer_ != 0) {
    return {};
  }
  release();
  api_->GenTextures(1, &texture_);
  api_->BindTexture(GL_TEXTURE_2D, texture_);
  api_->TexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                   nullptr);
  // Compared in hardware with linear filtering: each lookup is a soft 2x2 comparison (`draw`
  // turns it to one hard comparison when asked).
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // A new texture starts out linear, and this must say so: otherwise `draw` could miss the switch
  // to nearest after a change of size.
  soft_ = true;
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // With comparison on, a lookup gives the result of "reference depth <= stored depth" (1 lit, 0
  // hidden) instead of the depth itself.
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  api_->GenFramebuffers(1, &framebuffer_);
  api_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_->FramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
  // There is no colour attachment, and GL 3.3 can count a framebuffer as incomplete while its draw
  // or read buffer names a missing one.
  api_->DrawBuffer(GL_NONE);
  api_->ReadBuffer(GL_NONE);
  if (GlStatus complete = framebufferComplete(
          *api_, "the shadow map of " + std::to_string(size) + " x " + std::to_string(size));
      !complete) {
    release();
    return complete;
  }
  // Recorded only once the framebuffer is complete; after a failure the next `draw` tries again.
  size_ = size;
  return {};
}

GlStatus ShadowMap::draw(const SceneSnapshot& scene, MeshCache& meshes, int size, bool soft, float distance,
                         const glm::vec3& eye, const glm::vec3& forward, float fovDegrees, float aspect,
                         const glm::vec3& sunDirection) {
  casters_ = 0;
  if (!built_) {
    static_cast<void>(initialise());
  }
  if (!program_) {
    return program_;
  }
  if (GlStatus made = ensure(size); !made) {
    return made;
  }
  if (soft != soft_) {
    soft_ = soft;
    const GLint filter = soft ? GL_LINEAR : GL_NEAREST;
    api_->BindTexture(GL_TEXTURE_2D, texture_);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  }
  // A sphere around the slice of the view from the camera out to `distance`: its centre sits
  // where the slice's near and far corners are equally far away.
  const float tanHalf = std::tan(glm::radians(std::clamp(fovDegrees, 1.0F, 170.0F)) * 0.5F);
  // Half the diagonal of the slice's far face. The near corners are taken to lie at the eye. With
  // distance 50, 60 degrees and aspect 1 this is 40.8, `along` is 41.7 and so is the radius: the
  // sphere passes through the eye and the far corners. For wide views `along` stops at `distance`,
  // and the far face alone sets the radius.
  const float farHalfDiagonal = distance * tanHalf * std::sqrt(1.0F + aspect * aspect);
  const float along = std::min(
      distance, 0.5F * (distance * distance + farHalfDiagonal * farHalfDiagonal) / std::max(distance, 1e-3F));
  const float radius = std::sqrt((distance - along) * (distance - along) + farHalfDiagonal * farHalfDiagonal);
  glm::vec3 centre = eye + glm::normalize(forward) * along;

  const glm::vec3 sun = glm::normalize(sunDirection);
  // A sun that is nearly vertical would be parallel to the y axis, and `lookAt` cannot build a
  // basis from that.
  const glm::vec3 up = std::abs(sun.y) > 0.99F ? glm::vec3(0.0F, 0.0F, 1.0F) : glm::vec3(0.0F, 1.0F, 0.0F);
  // Whole texels: the centre snaps to the image's grid as seen from the sun.
  const glm::mat4 orient = glm::lookAt(glm::vec3(0.0F), sun, up);
  // The radius depends on distance, field of view and aspect but not on where the camera is, so
  // the grid keeps its step as the camera moves. Radius 32 at size 1024 gives texels of 0.0625,
  // and a local x of 10.1 snaps down to 10.0625.
  texel_ = 2.0F * radius / static_cast<float>(size);
  glm::vec3 local = glm::vec3(orient * glm::vec4(centre, 1.0F));
  local.x = std::floor(local.x / texel_) * texel_;
  local.y = std::floor(local.y / texel_) * texel_;
  centre = glm::vec3(glm::inverse(orient) * glm::vec4(local, 1.0F));

  // Casters behind the sphere (toward the sun: tall trees, a hill) still shade it.
  const float reach = radius + 80.0F;
  const glm::mat4 view = glm::lookAt(centre - sun * reach, centre, up);
  // `sun` points the way the light travels, so the eye stands `reach` units back against it. With
  // radius 32 the sphere fills depths 80 to 144, and the 80 units before it are left for casters.
  const glm::mat4 projection = glm::ortho(-radius, radius, -radius, radius, 0.0F, reach + radius);
  const glm::mat4 viewProjection = projection * view;
  // Takes clip space's -1..1 to 0..1 by halving and adding 0.5; glm stores columns, so the last
  // four numbers are the translation.
  const glm::mat4 bias(0.5F, 0.0F, 0.0F, 0.0F, 0.0F, 0.5F, 0.0F, 0.0F, 0.0F, 0.0F, 0.5F, 0.0F, 0.5F, 0.5F,
                       0.5F, 1.0F);
  worldToShadow_ = bias * viewProjection;
  fade_ = glm::vec4(eye, distance);

  api_->BindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  api_->Viewport(0, 0, size, size);
  // A scissor left on by an earlier pass would limit the clear as well as the drawing, and the
  // clear writes depth only while the depth mask is on.
  api_->Disable(GL_SCISSOR_TEST);
  api_->Disable(GL_BLEND);
  api_->Enable(GL_DEPTH_TEST);
  api_->DepthFunc(GL_LEQUAL);
  api_->DepthMask(GL_TRUE);
  api_->Clear(GL_DEPTH_BUFFER_BIT);
  // Back faces only, pushed away a little: a lit surface never shadows itself, and closed shapes
  // still shade what lies behind them.
  api_->Enable(GL_CULL_FACE);
  api_->FrontFace(GL_CCW);
  api_->CullFace(GL_FRONT);
  api_->Enable(GL_POLYGON_OFFSET_FILL);
  api_->PolygonOffset(1.5F, 2.0F);
  depth_.use();
  api_->UniformMatrix4fv(uViewProjection_, 1, GL_FALSE, glm::value_ptr(viewProjection));
  const glm::mat4 t = glm::transpose(viewProjection);
  // Left, right, bottom and top planes from the rows of the matrix, positive inside. Near and far
  // are not tested here.
  const std::array<glm::vec4, 4> sides{t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1]};
  for (const DrawItem& item : scene.items) {
    const MeshRenderer* renderer = item.renderer.get();
    // Flat ground and road pieces can shade nothing but themselves: drawing them would fill the
    // whole image for nothing.
    if (renderer == nullptr || !renderer->castShadows || !renderer->isActiveAndEnabled() ||
        renderer->mesh == MeshKind::Plane || renderer->mesh == MeshKind::RoadStrip) {
      continue;
    }
    const GpuMesh* mesh = meshes.get(renderer->mesh, renderer->meshName);
    if (mesh == nullptr) {
      continue;
    }
    // The largest axis scales the radius: a mesh of radius 2 scaled by (1, 3, 1) is tested as a
    // sphere of radius 6.
    const float itemRadius =
        mesh->radius() * std::max({item.lossyScale.x, item.lossyScale.y, item.lossyScale.z});
    const glm::vec3 position(item.world[3]);
    const bool outside = std::any_of(sides.begin(), sides.end(), [&](const glm::vec4& plane) {
      // The planes are not normalised, so the radius is multiplied by the normal's length to
      // compare like with like.
      return glm::dot(glm::vec3(plane), position) + plane.w < -itemRadius * glm::length(glm::vec3(plane));
    });
    const MaterialRef material = renderer->sharedMaterial();
    if (outside || (material != nullptr && isTransparent(*material))) {
      continue;
    }
    api_->UniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(item.world));
    mesh->bind();
    for (std::size_t sub = 0; sub < mesh->subMeshCount(); ++sub) {
      mesh->drawSubMesh(sub);
    }
    ++casters_;
  }
  api_->BindVertexArray(0);
  // Later passes would otherwise inherit the depth offset and draw back faces.
  api_->Disable(GL_POLYGON_OFFSET_FILL);
  api_->CullFace(GL_BACK);
  return {};
}

}  // namespace rw::render::gl
