/*
 * Checks how buttons, images and texts take their colours from a theme. One component publishes
 * four colours, and an applier on each themed object picks from them by its content type, by the
 * kind of widget it finds and by its inverted flag. The test gives the two components no handle to
 * each other. The scene helper builds both and runs one more step before colours are compared.
 */
#include "game/menus/ui_color_apply.hpp"

#include <gtest/gtest.h>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/ui_color_selector.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

// All four colours differ, so an applier that takes the wrong entry of the block fails the
// comparison.
const glm::vec4 Main{0.1F, 0.2F, 0.3F, 1.0F};
const glm::vec4 Secondary{0.4F, 0.5F, 0.6F, 1.0F};
const glm::vec4 TextMain{0.7F, 0.8F, 0.9F, 1.0F};
const glm::vec4 TextSecondary{0.2F, 0.4F, 0.6F, 0.5F};

class UiColorApplyTest : public UiFixture {
 protected:
  /// A selector with the theme above, then one themed object per call of `themed`.
  void scene(const std::function<void(rw::Scene&)>& more, bool withSelector = true) {
    // The caller's objects are added after the selector, in the same scene. Without a selector,
    // nothing in this scene supplies a theme.
    build([&](rw::Scene& s) {
      if (withSelector) {
        auto& c = s.create("Theme").addComponent<UI_ColorSelector>();
        c.SelectedColorBlock = UI_ColorBlock{Main, Secondary, TextMain, TextSecondary};
      }
      more(s);
    });
    step();  // the selector and the appliers may run in either order within a frame
  }
  static UI_ColorApply& themed(rw::GameObject& o, ContentType type, bool inverted) {
    auto& apply = o.addComponent<UI_ColorApply>();
    apply.Type = type;
    apply.Inverted = inverted;
    return apply;
  }
};

TEST_F(UiColorApplyTest, ButtonTakesTheColourSetAndNotItsImage) {
  rw::Handle<rw::ui::Button> mainButton, secondaryButton;
  rw::Handle<rw::ui::Image> mainImage;
  // This grey appears nowhere in the theme, so finding it unchanged shows that the applier leaves
  // the disabled colour alone.
  const glm::vec4 disabled{0.3F, 0.3F, 0.3F, 0.3F};
  scene([&](rw::Scene& s) {
    for (auto [name, type] :
         {std::pair{"Main", ContentType::Main}, std::pair{"Secondary", ContentType::Secondary}}) {
      rw::GameObject& o = s.create(name);
      auto& image = o.addComponent<rw::ui::Image>();
      auto& button = o.addComponent<rw::ui::Button>();
      button.colors.disabledColor = disabled;
      themed(o, type, true);  // inverting does not apply to buttons
      (type == ContentType::Main ? mainButton : secondaryButton) = button.handleAs<rw::ui::Button>();
      if (type == ContentType::Main) {
        mainImage = image.handleAs<rw::ui::Image>();
      }
    }
  });
  // The content type colours the normal and highlighted states, and the pressed state takes the
  // opposite colour. A Main button therefore turns Secondary when pressed, and a Secondary one
  // turns Main.
  EXPECT_EQ(mainButton->colors.normalColor, Main);
  EXPECT_EQ(mainButton->colors.highlightedColor, Main);
  EXPECT_EQ(mainButton->colors.pressedColor, Secondary);
  EXPECT_EQ(mainButton->colors.disabledColor, disabled);
  EXPECT_EQ(secondaryButton->colors.normalColor, Secondary);
  EXPECT_EQ(secondaryButton->colors.pressedColor, Main);
  // The image shares its object with a button and stays white, because the applier colours the
  // button's states instead.
  EXPECT_EQ(mainImage->color, glm::vec4(1.0F));
}

TEST_F(UiColorApplyTest, ImageAndTextOnOneObjectBothTakeTheirColours) {
  rw::Handle<rw::ui::Image> image;
  rw::Handle<rw::ui::Text> text;
  rw::Handle<rw::ui::Text> invertedText;
  scene([&](rw::Scene& s) {
    rw::GameObject& o = s.create("Badge");
    image = o.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    text = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    // One applier serves both widgets here. The same type picks Secondary for the image and
    // TextSecondary for the text.
    themed(o, ContentType::Secondary, false);
    rw::GameObject& label = s.create("Label");
    invertedText = label.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
    themed(label, ContentType::Main, true);
  });
  EXPECT_EQ(image->color, Secondary);
  EXPECT_EQ(text->color, TextSecondary);
  EXPECT_EQ(invertedText->color, UI_ColorApply::Inverse(TextMain));
  // Each colour channel becomes one minus its value, so 0.25 gives 0.75 and 1 gives 0, while the
  // alpha of 0.3 is carried over.
  EXPECT_EQ(UI_ColorApply::Inverse({0.25F, 0.5F, 1.0F, 0.3F}), glm::vec4(0.75F, 0.5F, 0.0F, 0.3F));
}

TEST_F(UiColorApplyTest, UnwrittenThemeReadsAsTransparentBlackOrWhiteWhenInverted) {
  rw::Handle<rw::ui::Image> plain, inverted;
  scene(
      [&](rw::Scene& s) {
        rw::GameObject& a = s.create("A");
        plain = a.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
        themed(a, ContentType::Main, false);
        rw::GameObject& b = s.create("B");
        inverted = b.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
        themed(b, ContentType::Main, true);
      },
      false);
  // With no theme written, all four channels read as 0. Inverting turns the three colour channels
  // into 1 but keeps alpha at 0, so the inverted image is transparent too.
  EXPECT_EQ(plain->color, glm::vec4(0.0F));
  EXPECT_EQ(inverted->color, glm::vec4(1.0F, 1.0F, 1.0F, 0.0F));
}

}  // namespace
}  // namespace ringway::testing
