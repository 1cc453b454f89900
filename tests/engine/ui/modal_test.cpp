/*
 * Checks that a modal group overrides canvas sorting, both for touches and for drawing.
 * buildScreens puts a HUD button on a canvas of order 5 and a modal dialog on a canvas left at the
 * default order. The test then clicks through the fixture and paints with a texture source that
 * notes each request, whose order stands for the drawing order. Changing the group's alpha and
 * modal flag shows the ordinary order coming back.
 */
#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/ui/button.hpp"
#include "engine/ui/draw/interface_painter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::ui::Button;
using rw::ui::Image;
using rw::ui::UIGroup;

/// Records the textures drawn, in order; every sprite is a texture of its own.
class OrderedTextures final : public rw::render::OverlayTextures {
 public:
  void* textureForFile(const std::filesystem::path& file, glm::ivec2* size) override {
    names.push_back(file.stem().string());
    if (size != nullptr) {
      *size = {16, 16};
    }
    // The running count serves as a non-null id that differs for each request. It points at
    // nothing and must not be followed, and clearing the names starts the ids again from 1.
    return reinterpret_cast<void*>(names.size());  // NOLINT(performance-no-int-to-ptr)
  }
  std::vector<std::string> names;
};

/// A HUD canvas in front (higher sorting order) and a dialog on a menu canvas behind it.
class ModalTest : public UiFixture {
 protected:
  void buildScreens() {
    build([this](rw::Scene& s) {
      rw::GameObject& hud = canvasRoot(s, "Hud");
      hud.getComponent<rw::ui::Canvas>()->sortingOrder = 5;
      rw::GameObject& pause = box(hud, "PauseButton", {100, 100}, {100, 100});
      pause.addComponent<Image>().sprite = "hud_pause";
      pauseButton = pause.addComponent<Button>().handleAs<Button>();
      rw::GameObject& menu = canvasRoot(s, "Menu");
      rw::GameObject& dialog = box(menu, "Dialog", {400, 300}, {400, 300});
      dialog.addComponent<Image>().sprite = "dialog_panel";
      auto& g = dialog.addComponent<UIGroup>();
      g.modal = true;
      group = g.handleAs<UIGroup>();
      // Dialog spans 200..600 by 150..450, so this button is centred on (400, 200), the point
      // clicked in the test. The HUD button at 50..150 lies wholly outside the dialog.
      rw::GameObject& ok = box(dialog, "Ok", {200, 50}, {120, 50});
      ok.addComponent<Image>().sprite = "dialog_ok";
      okButton = ok.addComponent<Button>().handleAs<Button>();
    });
  }
  rw::Handle<Button> pauseButton;
  rw::Handle<Button> okButton;
  rw::Handle<UIGroup> group;
};

TEST_F(ModalTest, DialogBlocksEverythingBehindItAndIsDrawnLast) {
  buildScreens();
  int paused = 0;
  int confirmed = 0;
  pauseButton->onClick.add([&paused] { ++paused; });
  okButton->onClick.add([&confirmed] { ++confirmed; });

  clickAt({100, 100});  // the HUD button, though its canvas sorts in front
  EXPECT_EQ(paused, 0);
  EXPECT_EQ(ui.hitTest({100, 100}).target->name(), "Dialog") << "a touch outside is swallowed";
  clickAt({400, 200});
  EXPECT_EQ(confirmed, 1);

  auto& painter = rw::ui::installInterfaceDrawing(engine(), {});
  OrderedTextures textures;
  (void)painter.buildOverlay({1280, 720}, 1.0F, textures);
  const std::vector<std::string> drawn = textures.names;
  // By sorting order the HUD would be drawn last. The modal dialog moves behind it in the
  // sequence, and so on top of it on screen.
  EXPECT_EQ(drawn, (std::vector<std::string>{"hud_pause", "dialog_panel", "dialog_ok"}));

  // Hidden, the dialog neither blocks nor is drawn out of order.
  group->setAlpha(0.0F);
  // The group is still modal here, so the click reaching the HUD shows that zero alpha alone lifts
  // the block.
  clickAt({100, 100});
  EXPECT_EQ(paused, 1);
  group->setAlpha(1.0F);
  group->modal = false;
  textures.names.clear();
  (void)painter.buildOverlay({1280, 720}, 1.0F, textures);
  EXPECT_EQ(textures.names, (std::vector<std::string>{"dialog_panel", "dialog_ok", "hud_pause"}));
}

}  // namespace
}  // namespace ringway::testing
