/*
 * Covers panels drawn in immediate mode: a component registers a draw callback, the gui runs it on
 * each pass, and the elements it drew can be read back afterwards. DebugPanel counts its own
 * passes and resets, so tests can tell how often it ran and what its button reported. Presses come
 * from pressButton by label or from a simulated mouse click.
 */
#include "engine/ui/immediate_gui.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

/// A debug panel with a label, a button and a text area.
class DebugPanel : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DebugPanel";
  void awake() override {
    // The callback gets the component as an argument and captures nothing. The cast holds because
    // the handle registered with it is this panel's own.
    engine().system<rw::ui::InterfaceSystem>()->gui().addPanel(
        handle(), [](rw::Component& self, auto& gui) { static_cast<DebugPanel&>(self).draw(gui); });
  }
  void draw(rw::ui::ImmediateGui& gui) {
    gui.label({10, 10, 100, 20}, "Frames " + std::to_string(++passes));
    if (gui.button({10, 40, 100, 30}, "Reset")) {
      ++resets;
    }
    // The gui hands back the text and the panel stores it, so that the next pass starts from any
    // edit.
    notes = gui.textArea({10, 80, 200, 60}, notes);
  }
  int passes = 0;
  int resets = 0;
  std::string notes = "notes";
};

class ImmediateGuiTest : public UiFixture {
 protected:
  ImmediateGuiTest() {
    build([this](rw::Scene& s) {
      panel = s.create("Debug").addComponent<DebugPanel>().handleAs<DebugPanel>();
    });
  }
  rw::ui::ImmediateGui& gui() { return ui.gui(); }
  rw::Handle<DebugPanel> panel;
};

TEST_F(ImmediateGuiTest, RecordsWhatTheLastPassDrew) {
  step(2);
  const auto& drawn = gui().drawn();
  ASSERT_EQ(drawn.size(), 3U);
  EXPECT_EQ(drawn[0].kind, rw::ui::GuiElementKind::Label);
  // The counter goes up before the label is drawn. Two steps give 3 because one pass already ran
  // while the scene was built.
  EXPECT_EQ(drawn[0].text, "Frames 3");
  EXPECT_EQ(drawn[1].kind, rw::ui::GuiElementKind::Button);
  EXPECT_EQ(drawn[1].style, "button");
  EXPECT_EQ(drawn[2].kind, rw::ui::GuiElementKind::TextArea);
  ASSERT_NE(gui().find("notes"), nullptr);
  EXPECT_EQ(gui().find("notes")->rect, (rw::ui::GuiRect{10, 80, 200, 60}));
}

TEST_F(ImmediateGuiTest, TestsPressButtonsByLabelAndUnknownLabelsAreLogged) {
  gui().pressButton("Reset");
  step();
  EXPECT_EQ(panel->resets, 1);
  step();
  EXPECT_EQ(panel->resets, 1);  // a press lasts one pass
  gui().pressButton("Launch");
  step();
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "'Launch'"), 1U);
}

TEST_F(ImmediateGuiTest, MouseReleaseOverAButtonPressesIt) {
  // Panels measure from the top-left: the button spans y 40..70 from the top of a 720 px screen.
  clickAt({50, 720 - 55});
  EXPECT_EQ(panel->resets, 1);
  // A height of 55 from the bottom is 665 from the top, far below the button. If y were not
  // flipped, this click would count and the one before would not.
  clickAt({50, 55});
  EXPECT_EQ(panel->resets, 1);
}

TEST_F(ImmediateGuiTest, PanelsDrawOnlyWhileTheirComponentIsActiveAndGoWithIt) {
  panel->setEnabled(false);
  step();
  EXPECT_TRUE(gui().drawn().empty());
  panel->setEnabled(true);
  step();
  EXPECT_EQ(gui().drawn().size(), 3U);
  engine().destroy(panel->gameObject());
  step(2);
  EXPECT_TRUE(gui().drawn().empty());
}

}  // namespace
}  // namespace ringway::testing
