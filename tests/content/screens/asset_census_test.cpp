#include <gtest/gtest.h>

#include <set>

#include "content/interface_fonts.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text/font_file_check.hpp"
#include "tests/content/screens/every_scene_fixture.hpp"

namespace ringway::testing {
namespace {

using AssetCensusTest = EverySceneFixture;

/// The file a sprite or texture name stands for: "<name>.png" under the asset folder unless it
/// names its extension.
std::filesystem::path assetFile(const std::string& name) {
  std::filesystem::path file = EverySceneFixture::assets() / name;
  if (!file.has_extension()) {
    file += ".png";
  }
  return file;
}

/// Builds each scene and lists every picture, texture and sound it names that is not shipped.
TEST_F(AssetCensusTest, EverySceneNamesOnlyShippedFiles) {
  std::set<std::string> missing;
  std::set<std::string> named;
  rw::ui::SpriteLibrary& sprites = engine().system<rw::ui::InterfaceSystem>()->sprites();
  for (const std::string& scene : sceneNames()) {
    open(scene);
    forEachObject([&](rw::GameObject& object) {
      for (const auto& owned : object.components()) {
        if (const auto* image = dynamic_cast<const rw::ui::Image*>(owned.get());
            image != nullptr && !image->sprite.empty() && named.insert(image->sprite).second &&
            sprites.find(image->sprite) == nullptr) {
          missing.insert(scene + ": sprite " + image->sprite + " (" + object.name() + ")");
        }
        if (const auto* renderer = dynamic_cast<const rw::render::Renderer*>(owned.get())) {
          for (const rw::render::MaterialRef& material : renderer->sharedMaterials()) {
            if (material == nullptr) {
              continue;
            }
            for (const auto& [property, slot] : material->textures()) {
              if (!slot.texture.empty() && !std::filesystem::is_regular_file(assetFile(slot.texture))) {
                missing.insert(scene + ": texture " + slot.texture + " (" + object.name() + ")");
              }
            }
          }
        }
      }
    });
  }
  // Files the scenes asked for and could not read (sounds, sprites looked up by name).
  for (const rw::LogLine& line : log().lines()) {
    if (line.text.find("cannot be read") != std::string::npos ||
        line.text.find("cannot be loaded") != std::string::npos) {
      missing.insert("log: " + line.text);
    }
  }
  // The walk saw the scenes' pictures (a census of nothing passes anything). Buttons and panels
  // show the grey faces the interface theme tints.
  for (const char* expected :
       {"splash", "ui/theme/button", "loading_bar", "ui/theme/menu_panel", "nitro_gauge"}) {
    EXPECT_TRUE(named.contains(expected)) << expected;
  }
  std::string listed;
  for (const std::string& entry : missing) {
    listed += "\n  " + entry;
  }
  EXPECT_TRUE(missing.empty()) << "named but not shipped:" << listed;
}

TEST_F(AssetCensusTest, TheInterfaceFontsAreShippedAndSound) {
  const rw::ui::FontFiles files = content::interfaceFontFiles();
  for (const auto& file : {files.body, files.display, files.fallback}) {
    SCOPED_TRACE(file.string());
    EXPECT_FALSE(rw::ui::fontFileProblem(file).has_value());
  }
}

}  // namespace
}  // namespace ringway::testing
