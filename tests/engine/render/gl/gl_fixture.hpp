#pragma once

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/sdl_window.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/interface_system.hpp"
#include "tests/support/engine_fixture.hpp"
#include "tests/support/offscreen_window.hpp"

namespace ringway::testing {

/// A picture read back from the renderer, rows from the top.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  [[nodiscard]] glm::ivec3 at(int x, int y) const {
    const std::size_t i =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return {rgba[i], rgba[i + 1], rgba[i + 2]};
  }
  /// How many pixels in the rows from `top` to `bottom` (exclusive) satisfy `test`.
  template <class Test>
  [[nodiscard]] int count(int top, int bottom, Test test) const {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = 0; x < width; ++x) {
        n += test(at(x, y)) ? 1 : 0;
      }
    }
    return n;
  }
};

/// A headless engine drawing through SDL's offscreen driver at 160 x 90. Tests skip, with the
/// reason, where no OpenGL 3.3 context can be made (no EGL, no Mesa).
class GlFixture : public EngineFixture {
 protected:
  static constexpr int Width = 160;
  static constexpr int Height = 90;

  void SetUp() override {
    std::string error;
    window_ = ringway::testing::openOffscreenWindow(Width, Height, error);
    if (window_ == nullptr) {
      GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    }
    rw::ui::installInterface(engine(), {glm::vec2(Width, Height), {}});
    rw::render::installRender(engine());
    rw::render::gl::GlRendererSettings settings;
    settings.assetFolder = dir_.path();
    const rw::SdlWindow* shown = window_.get();
    settings.drawableSize = [shown] { return shown->drawableSize(); };
    settings.screenHasDepth = window_->depthBits() >= 16;
    const auto installed =
        rw::render::gl::installGlRenderer(engine(), &rw::SdlWindow::procAddress, std::move(settings));
    renderer_ = installed.made;
    if (renderer_ == nullptr) {
      GTEST_SKIP() << "the OpenGL context cannot draw: " << installed.status.reason();
    }
  }
  void TearDown() override {
    EngineFixture::TearDown();
    window_.reset();
  }

  /// The current state drawn at `superSize` times the screen, read back.
  Picture capture(int superSize = 1) {
    const std::filesystem::path file = dir_.path() / ("capture" + std::to_string(shots_++) + ".png");
    if (auto error = renderer_->captureScreenshot(file, superSize)) {
      ADD_FAILURE() << *error;
      return {};
    }
    Picture picture;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 4);
    if (pixels == nullptr) {
      ADD_FAILURE() << "cannot read back " << file;
      return {};
    }
    picture.rgba.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
  }

  rw::render::gl::GlRenderer& renderer() { return *renderer_; }

  std::unique_ptr<rw::SdlWindow> window_;
  rw::render::gl::GlRenderer* renderer_ = nullptr;
  int shots_ = 0;
};

}  // namespace ringway::testing
