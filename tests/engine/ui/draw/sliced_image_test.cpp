#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// Every sprite is a 64 x 64 texture.
class SquareTextures final : public rw::render::OverlayTextures {
 public:
  void* textureForFile(const std::filesystem::path& /*file*/, glm::ivec2* size) override {
    if (size != nullptr) {
      *size = {64, 64};
    }
    return this;
  }
};

class SlicedImageTest : public EngineFixture {
 protected:
  SlicedImageTest() {
    rw::ui::installInterface(engine());
    painter = &rw::ui::installInterfaceDrawing(engine(), {});
  }
  /// The picture's vertices, as (x, y, u, v).
  std::vector<glm::vec4> paint() {
    const ImDrawData* data = painter->buildOverlay({1280.0F, 720.0F}, 1.0F, textures);
    std::vector<glm::vec4> vertices;
    for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i) {
      for (const ImDrawVert& v : data->CmdLists[i]->VtxBuffer) {
        vertices.emplace_back(v.pos.x, v.pos.y, v.uv.x, v.uv.y);
      }
    }
    return vertices;
  }
  rw::ui::Image& frame(glm::vec2 size) {
    rw::ui::Image* made = nullptr;
    loadScene("S", [&made, size](rw::Scene& s) {
      rw::GameObject& canvas = s.create("Canvas");
      canvas.addComponent<rw::ui::Canvas>();
      rw::GameObject& panel = s.create("Panel", &canvas);
      panel.addComponent<rw::ui::RectTransform>().sizeDelta = size;
      made = &panel.addComponent<rw::ui::Image>();
      made->sprite = "frame";
    });
    return *made;
  }

  SquareTextures textures;
  rw::ui::InterfacePainter* painter = nullptr;
};

TEST_F(SlicedImageTest, CornersKeepTheirSizeWhateverTheRectangle) {
  rw::ui::Image& image = frame({400.0F, 100.0F});
  EXPECT_EQ(paint().size(), 4U) << "a simple image is one quad";
  image.type = rw::ui::ImageType::Sliced;
  image.sliceBorder = 16.0F;  // sprite pixels; at the default slice scale, 8 canvas units
  const std::vector<glm::vec4> sliced = paint();
  ASSERT_EQ(sliced.size(), 36U) << "nine quads";
  // The first quad is the top-left corner: 8 x 8 pixels showing the sprite's first 16 x 16.
  EXPECT_FLOAT_EQ(sliced[2].x - sliced[0].x, 8.0F);
  EXPECT_FLOAT_EQ(sliced[2].y - sliced[0].y, 8.0F);
  EXPECT_FLOAT_EQ(sliced[2].z - sliced[0].z, 0.25F);

  // A sprite the skin names as a frame is sliced however its image was made.
  image.type = rw::ui::ImageType::Simple;
  engine().system<rw::ui::InterfaceSystem>()->sprites().setSliceBorder("frame", 16.0F);
  EXPECT_EQ(paint().size(), 36U);
  // Smaller than two borders, the border shrinks to half the rectangle.
  rw::ui::Image& small = frame({10.0F, 10.0F});
  (void)small;
  const std::vector<glm::vec4> tiny = paint();
  ASSERT_FALSE(tiny.empty());
  EXPECT_LE(tiny[2].x - tiny[0].x, 5.0F);
}

}  // namespace
}  // namespace ringway::testing
