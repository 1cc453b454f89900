/*
 * Connects an engine to a window so that it can draw. attachScreen installs the renderer first and
 * returns its reason if that fails, leaving the interface untouched; otherwise it adds the
 * interface drawing, the fonts, the sprites and the layout size. followWindowSize is the part that
 * is run again after a resize.
 */
#include "app/window/screen_attachment.hpp"

#include <filesystem>

#include "app/window/default_looks.hpp"
#include "content/asset_folder.hpp"
#include "content/interface_fonts.hpp"
#include "content/skin.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/sdl_window.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "engine/ui/interface_system.hpp"

namespace ringway::window {
namespace {

/// Where Debian keeps the font, for an asset folder that lacks its copy.
constexpr const char* SystemFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The check uses the error_code overload, so a path that cannot be examined counts as missing
// instead of throwing. The warning comes before the replacement because it names the font that was
// not found.
rw::ui::InterfaceDrawingSettings gameFonts(rw::Log& log) {
  rw::ui::InterfaceDrawingSettings fonts = content::interfaceFonts();
  std::error_code error;
  if (!std::filesystem::is_regular_file(fonts.fallbackFont, error)) {
    log.warning("The game's font " + fonts.fallbackFont.string() + " is missing; trying " + SystemFont);
    fonts.fallbackFont = SystemFont;
  }
  return fonts;
}

/// Interface images are the game's image files, unless the session named a folder of its own.
void useGameSprites(rw::Engine& engine) {
  // A sprite folder that is already set is kept, but the skin is registered in either case.
  if (auto* interface = engine.system<rw::ui::InterfaceSystem>();
      interface != nullptr && interface->sprites().folder().empty()) {
    interface->sprites().setFolder(content::assetFolder());
  }
  if (auto* interface = engine.system<rw::ui::InterfaceSystem>()) {
    content::registerSkin(interface->sprites());
  }
}

}  // namespace

std::optional<std::string> attachScreen(rw::Engine& engine, rw::SdlWindow& window) {
  rw::render::gl::GlRendererSettings settings;
  settings.assetFolder = content::assetFolder();
  const rw::SdlWindow* shown = &window;
  // The size is asked for on each call instead of being stored, so the renderer sees a resize
  // without being told.
  settings.drawableSize = [shown] { return shown->drawableSize(); };
  settings.fallback = defaultLooks();
  // A window with fewer than 16 depth bits is treated as having no depth buffer.
  settings.screenHasDepth = window.depthBits() >= 16;
  // The settings are moved away here, so every field must be filled in before this call.
  if (const auto installed =
          rw::render::gl::installGlRenderer(engine, &rw::SdlWindow::procAddress, std::move(settings));
      installed.made == nullptr) {
    return installed.status.reason();
  }
  rw::ui::installInterfaceDrawing(engine, gameFonts(engine.log()));
  useGameSprites(engine);
  followWindowSize(engine, window);
  return std::nullopt;
}

// Does nothing when the engine has no interface system.
void followWindowSize(rw::Engine& engine, const rw::SdlWindow& window) {
  if (auto* interface = engine.system<rw::ui::InterfaceSystem>()) {
    interface->setScreenSize(glm::vec2(window.drawableSize()));
  }
}

}  // namespace ringway::window
