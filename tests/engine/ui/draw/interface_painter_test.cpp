/*
 * Paints small interface scenes and judges the result by ImGui's vertex counts and the painter's
 * count of widgets. The fixture installs the interface, then its drawing with the game font, and
 * answers texture requests with null. Tests paint, change a component, paint again and compare.
 * Typed text takes another path: it waits in the painter's text entry until a frame hands it to
 * the focused field.
 */
#include "engine/ui/draw/interface_painter.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/ui/canvas.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// No texture can be read: sprites draw as placeholders.
class NoTextures final : public rw::render::OverlayTextures {
 public:
  void* textureForFile(const std::filesystem::path& /*file*/, glm::ivec2* /*size*/) override {
    return nullptr;
  }
};

const std::filesystem::path GameFont =
    std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets/fonts/DejaVuSans.ttf";

class InterfacePainterTest : public EngineFixture {
 protected:
  InterfacePainterTest() {
    rw::ui::installInterface(engine());
    painter = &rw::ui::installInterfaceDrawing(engine(), {GameFont});
  }
  /// Vertices of the background (widgets) and foreground (open lists, panels) lists.
  std::pair<int, int> paint() {
    const ImDrawData* data = painter->buildOverlay({1280.0F, 720.0F}, 1.0F, textures);
    int background = 0;
    int foreground = 0;
    // Null draw data ends the loop at once and gives {0, 0}. Otherwise list 0 counts as background
    // and the sizes of later lists are added up as foreground.
    for (int i = 0; data != nullptr && i < data->CmdListsCount; ++i) {
      (i == 0 ? background : foreground) += data->CmdLists[i]->VtxBuffer.Size;
    }
    return {background, foreground};
  }
  static rw::GameObject& box(rw::GameObject& parent, const char* name) {
    rw::GameObject& object = parent.scene().create(name, &parent);
    auto& rect = object.addComponent<rw::ui::RectTransform>();
    rect.sizeDelta = {300.0F, 60.0F};
    return object;
  }

  NoTextures textures;
  rw::ui::InterfacePainter* painter = nullptr;
};

TEST_F(InterfacePainterTest, LoadsTheGameFontAndFallsBackWithAnError) {
  EXPECT_TRUE(painter->fontLoaded());
  // Built apart from the painter's own frame, so the bad path does not disturb the font loaded
  // there. A missing font is reported through fontLoaded and the log, and the object can still be
  // used.
  rw::ui::ImGuiFrame missing(log(), dir_.path() / "nowhere.ttf");
  EXPECT_FALSE(missing.fontLoaded());
  EXPECT_EQ(log().count(rw::LogLevel::Error, "nowhere.ttf"), 1U);
}

TEST_F(InterfacePainterTest, PaintsWidgetsButNothingUnderAnInvisibleGroup) {
  rw::Handle<rw::ui::UIGroup> group;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& canvas = s.create("Canvas");
    canvas.addComponent<rw::ui::Canvas>();
    rw::GameObject& panel = box(canvas, "Panel");
    group = panel.addComponent<rw::ui::UIGroup>().handleAs<rw::ui::UIGroup>();
    panel.addComponent<rw::ui::Image>().sprite = "panel";
    box(panel, "Caption").addComponent<rw::ui::Text>().text = "Garage";
  });
  const auto [shown, shownTop] = paint();
  // At one quad of four vertices per glyph, "Garage" gives 24, so passing 40 needs more than 16
  // from the placeholder.
  EXPECT_GT(shown, 40) << "a placeholder panel and six glyphs";
  // The image and the text count as widgets; the canvas and the group do not.
  EXPECT_EQ(painter->paintedWidgets(), 2);
  // The group sits on Panel itself, so zero alpha must hide both Panel's own image and the caption
  // below it.
  group->setAlpha(0.0F);
  EXPECT_EQ(paint().first, 0);
  EXPECT_EQ(painter->paintedWidgets(), 0);
}

TEST_F(InterfacePainterTest, AnOpenDropDownListIsDrawnOverEverything) {
  rw::Handle<rw::ui::Dropdown> list;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& canvas = s.create("Canvas");
    canvas.addComponent<rw::ui::Canvas>();
    auto& dropdown = box(canvas, "Quality").addComponent<rw::ui::Dropdown>();
    dropdown.options = {"Low", "Medium", "High"};
    list = dropdown.handleAs<rw::ui::Dropdown>();
  });
  const int closed = paint().second;
  list->show();
  // The captions have 3, 6 and 4 glyphs, 13 in all or 52 vertices at four each, so the bound of 24
  // leaves ample room.
  EXPECT_GT(paint().second, closed + 3 * 8) << "three rows with their captions";
}

TEST_F(InterfacePainterTest, TypedTextGoesToTheFocusedFieldInOrder) {
  rw::Handle<rw::ui::InputField> field;
  std::vector<std::string> ended;
  loadScene("S", [&](rw::Scene& s) {
    rw::GameObject& canvas = s.create("Canvas");
    canvas.addComponent<rw::ui::Canvas>();
    auto& input = box(canvas, "CompanyName").addComponent<rw::ui::InputField>();
    input.characterLimit = 5;
    input.onEndEdit.add([&ended](const std::string& text) { ended.push_back(text); });
    field = input.handleAs<rw::ui::InputField>();
  });
  rw::ui::TextEntry& entry = painter->textEntry();
  entry.type("Zé");
  // This frame empties the queue while nothing has focus. Without it the first text would still be
  // waiting when the field is clicked, and would end up in front of the rest.
  frames(1);
  EXPECT_EQ(field->text(), "") << "typing with no field focused goes nowhere";
  field->click();
  // The control character is dropped and the erase takes the é, leaving "Z". Adding "ro wheels"
  // would make "Zro wheels", which the limit of 5 cuts to "Zro w". The finish ends the edit before
  // "late" is reached, so that text is used up without changing the field.
  entry.type("Zé\x01");
  entry.erase();
  entry.type("ro wheels");
  entry.finish();
  entry.type("late");
  frames(1);
  EXPECT_EQ(field->text(), "Zro w") << "cleaned, cut at the limit, erased by whole characters";
  EXPECT_EQ(ended, std::vector<std::string>{"Zro w"});
  EXPECT_FALSE(field->isFocused());
  EXPECT_FALSE(entry.pending());
}

TEST(TextEntryTest, ErasingRemovesAWholeCharacter) {
  // In UTF-8 é takes two bytes, so removing just the last byte would leave a broken character
  // behind. An empty string stays empty.
  EXPECT_EQ(rw::ui::withoutLastCharacter("né"), "n");
  EXPECT_EQ(rw::ui::withoutLastCharacter("ab"), "a");
  EXPECT_EQ(rw::ui::withoutLastCharacter(""), "");
}

}  // namespace
}  // namespace ringway::testing
