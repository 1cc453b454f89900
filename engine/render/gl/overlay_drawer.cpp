/*
 * Draws the interface's ImGui draw lists over the bound framebuffer. initialise() must succeed
 * before draw(), since it builds the program and the vertex array that draw() fills anew for every
 * list. The font atlas is uploaded separately, and its texture name travels inside ImGui's texture
 * id until draw() binds it. Positions and clip rectangles arrive in interface units with y
 * pointing down, and are converted to OpenGL's upward y on the way.
 */
#include "engine/render/gl/overlay_drawer.hpp"

#include <imgui.h>

#include <cstddef>
#include <cstdint>

#include "engine/render/gl/shader_sources.hpp"

namespace rw::render::gl {

OverlayDrawer::~OverlayDrawer() {
  // Zero means initialise() never got as far as making the objects; the font texture has a test of
  // its own because uploadFonts() makes it independently.
  if (vao_ != 0) {
    api_->DeleteVertexArrays(1, &vao_);
    api_->DeleteBuffers(1, &vertexBuffer_);
    api_->DeleteBuffers(1, &indexBuffer_);
  }
  if (fontTexture_ != 0) {
    api_->DeleteTextures(1, &fontTexture_);
  }
}

GlStatus OverlayDrawer::initialise() {
  // The attribute numbers fixed here must match those given to the vertex array below.
  if (GlStatus built = program_.build(shaders::OverlayVertex, shaders::OverlayFragment,
                                      {{0, "aPosition"}, {1, "aUv"}, {2, "aColor"}});
      !built) {
    return built.within("interface");
  }
  projection_ = program_.uniform("uProjection");
  program_.use();
  // Setting a uniform affects the program in use, hence use() first. Unit 0 is the one draw()
  // activates.
  api_->Uniform1i(program_.uniform("uTexture"), 0);
  api_->GenVertexArrays(1, &vao_);
  api_->GenBuffers(1, &vertexBuffer_);
  api_->GenBuffers(1, &indexBuffer_);
  api_->BindVertexArray(vao_);
  api_->BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  api_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(ImDrawVert));
  api_->EnableVertexAttribArray(0);
  api_->VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(ImDrawVert, pos)));  // NOLINT
  api_->EnableVertexAttribArray(1);
  api_->VertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>(offsetof(ImDrawVert, uv)));  // NOLINT
  api_->EnableVertexAttribArray(2);
  // The colour is four packed bytes, normalised so that 255 reaches the shader as 1.0.
  api_->VertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                            reinterpret_cast<const void*>(offsetof(ImDrawVert, col)));  // NOLINT
  api_->BindVertexArray(0);
  return {};
}

void OverlayDrawer::uploadFonts(ImFontAtlas& atlas) {
  // An atlas is uploaded once; another atlas, or one whose id is null again, goes through the
  // upload and reuses the same texture name.
  if (uploadedAtlas_ == &atlas && atlas.TexID != nullptr) {
    return;
  }
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
  if (fontTexture_ == 0) {
    api_->GenTextures(1, &fontTexture_);
  }
  api_->BindTexture(GL_TEXTURE_2D, fontTexture_);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  api_->TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  api_->PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  api_->TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(fontTexture_)));  // NOLINT
  uploadedAtlas_ = &atlas;
}

// The caller chooses the framebuffer. Depth testing and face culling are still off on return, so
// whatever draws next must enable them if it needs them.
void OverlayDrawer::draw(const ImDrawData& data, glm::ivec2 targetSize) {
  if (data.CmdListsCount == 0 || targetSize.x <= 0 || targetSize.y <= 0) {
    return;
  }
  api_->Viewport(0, 0, targetSize.x, targetSize.y);
  api_->Enable(GL_BLEND);
  api_->BlendEquation(GL_FUNC_ADD);
  // Alpha has its own source factor so that an opaque target stays opaque: a source alpha of 0.5
  // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.75.
  api_->BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  api_->Disable(GL_CULL_FACE);
  api_->Disable(GL_DEPTH_TEST);
  api_->Enable(GL_SCISSOR_TEST);
  program_.use();
  const float left = data.DisplayPos.x;
  const float right = data.DisplayPos.x + data.DisplaySize.x;
  const float top = data.DisplayPos.y;
  const float bottom = data.DisplayPos.y + data.DisplaySize.y;
  // Stored column by column, mapping the display rectangle to -1..1 with y flipped. For a display
  // of 800 by 600 at the origin, x = 800 gives 2 - 1 = 1, y = 0 gives 1 and y = 600 gives -1.
  const float projection[16] = {2.0F / (right - left),
                                0.0F,
                                0.0F,
                                0.0F,
                                0.0F,
                                2.0F / (top - bottom),
                                0.0F,
                                0.0F,
                                0.0F,
                                0.0F,
                                -1.0F,
                                0.0F,
                                (right + left) / (left - right),
                                (top + bottom) / (bottom - top),
                                0.0F,
                                1.0F};
  api_->UniformMatrix4fv(projection_, 1, GL_FALSE, projection);
  api_->BindVertexArray(vao_);
  api_->ActiveTexture(GL_TEXTURE0);
  // Target pixels per interface unit: a display 800 wide on a target 1600 wide gives 2. Vertices
  // need no such scaling because the projection already spans the whole viewport.
  const float scaleX = static_cast<float>(targetSize.x) / data.DisplaySize.x;
  const float scaleY = static_cast<float>(targetSize.y) / data.DisplaySize.y;
  for (int n = 0; n < data.CmdListsCount; ++n) {
    const ImDrawList& list = *data.CmdLists[n];
    // One pair of buffers serves all lists, so each list is uploaded and drawn before the next
    // overwrites it.
    api_->BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    api_->BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.VtxBuffer.Size * sizeof(ImDrawVert)),
                     list.VtxBuffer.Data, GL_STREAM_DRAW);
    api_->BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    api_->BufferData(GL_ELEMENT_ARRAY_BUFFER,
                     static_cast<GLsizeiptr>(list.IdxBuffer.Size * sizeof(ImDrawIdx)), list.IdxBuffer.Data,
                     GL_STREAM_DRAW);
    for (const ImDrawCmd& command : list.CmdBuffer) {
      // Commands carrying a callback are passed over without calling it.
      if (command.UserCallback != nullptr || command.ElemCount == 0) {
        continue;
      }
      const float x0 = (command.ClipRect.x - left) * scaleX;
      const float y0 = (command.ClipRect.y - top) * scaleY;
      const float x1 = (command.ClipRect.z - left) * scaleX;
      const float y1 = (command.ClipRect.w - top) * scaleY;
      // An empty clip rectangle shows nothing, and OpenGL rejects a negative scissor size as an
      // invalid value.
      if (x1 <= x0 || y1 <= y0) {
        continue;
      }
      // The scissor's origin is the bottom left corner: on a target 600 high, a clip from y 100 to
      // 150 starts at 600 - 150 = 450 and is 50 high.
      api_->Scissor(static_cast<GLint>(x0), static_cast<GLint>(static_cast<float>(targetSize.y) - y1),
                    static_cast<GLsizei>(x1 - x0), static_cast<GLsizei>(y1 - y0));
      api_->BindTexture(GL_TEXTURE_2D,
                        static_cast<GLuint>(reinterpret_cast<std::uintptr_t>(command.GetTexID())));  // NOLINT
      // IdxOffset counts indices and becomes bytes, so 6 is byte 12 with 16-bit indices. VtxOffset
      // is added to every index, which lets 16-bit indices reach vertices beyond 65535 in a large
      // list.
      api_->DrawElementsBaseVertex(
          GL_TRIANGLES, static_cast<GLsizei>(command.ElemCount),
          sizeof(ImDrawIdx) == 2 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
          // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes buffer offsets as pointers
          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(command.IdxOffset) * sizeof(ImDrawIdx)),
          static_cast<GLint>(command.VtxOffset));
    }
  }
  // Left on, the last clip rectangle would also cut later clears and draws.
  api_->Disable(GL_SCISSOR_TEST);
  api_->Disable(GL_BLEND);
  api_->BindVertexArray(0);
}

}  // namespace rw::render::gl
