/*
 * Builds the three font paths in one place and passes the same ones to measuring and drawing, so
 * both work from the same files.
 */
#include "content/interface_fonts.hpp"

#include "content/asset_folder.hpp"

namespace ringway::content {

rw::ui::FontFiles interfaceFontFiles() {
  const std::filesystem::path fonts = assetFolder() / "fonts";
  return rw::ui::FontFiles{fonts / "OpenSans-Semibold.ttf", fonts / "Lato-Black.ttf",
                           fonts / "DejaVuSans.ttf"};
}

rw::ui::InterfaceDrawingSettings interfaceFonts() {
  const rw::ui::FontFiles files = interfaceFontFiles();
  return rw::ui::InterfaceDrawingSettings{files.body, files.display, files.fallback};
}

}  // namespace ringway::content
