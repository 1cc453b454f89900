#include "content/theme_dressing.hpp"

#include <array>
#include <utility>

#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/menus/ui_color_apply.hpp"
#include "game/menus/ui_color_selector.hpp"
#include "game/menus/ui_color_themes.hpp"

namespace ringway::content {
namespace {

struct ThemedFace {
  std::string_view frame;
  std::string_view face;
};

/// The frames drawn in the theme's colour, with their grey faces (tools/make_theme_art.py).
constexpr std::array<ThemedFace, 7> ThemedFaces{{
    {"button", "ui/theme/button"},
    {"panel", "ui/theme/panel"},
    {"menu/panel", "ui/theme/menu_panel"},
    {"menu/frame", "ui/theme/frame"},
    {"toggle", "ui/theme/toggle"},
    {"dropdown", "ui/theme/dropdown"},
    {"input_field", "ui/theme/input_field"},
}};

constexpr glm::vec4 Untinted{1.0F};

UI_ColorApply& applier(rw::GameObject& object) {
  auto* existing = object.getComponent<UI_ColorApply>();
  return existing != nullptr ? *existing : object.addComponent<UI_ColorApply>();
}

/// Dresses every object of `scene` not dressed yet in `colors`; see `dressInTheme`.
void dressObjects(rw::Scene& scene, const UI_ColorBlock& colors) {
  std::vector<UI_ColorApply*> dressed;
  for (const auto& object : scene.objects()) {
    auto* picture = object->getComponent<rw::ui::Image>();
    if (picture != nullptr && picture->color == Untinted) {
      if (const std::string_view face = themedFaceOf(picture->sprite); !face.empty()) {
        picture->sprite = std::string(face);
        dressed.push_back(&applier(*object));
        continue;
      }
    }
    auto* text = object->getComponent<rw::ui::Text>();
    if (picture == nullptr && text != nullptr && text->face == rw::ui::TextFace::Display &&
        text->color == Untinted && object->getComponent<UI_ColorApply>() == nullptr) {
      dressed.push_back(&applier(*object));
    }
  }
  for (UI_ColorApply* apply : dressed) {
    // Coloured now: a panel shown later, or an object made after this frame's updates, shows the
    // theme from its first frame, not the grey face.
    apply->ApplyColors(colors);
  }
}

}  // namespace

std::string_view themedFaceOf(std::string_view sprite) {
  for (const ThemedFace& themed : ThemedFaces) {
    if (themed.frame == sprite) {
      return themed.face;
    }
  }
  return {};
}

void dressInTheme(rw::Scene& scene) {
  rw::PreferenceStore& prefs = scene.engine().prefs();
  const auto themes = interfaceThemes();
  const UI_ColorBlock& colors =
      themes[static_cast<std::size_t>(storedInterfaceTheme(prefs, scene.engine().log()))].colors;
  writeThemeColors(prefs, colors);
  dressObjects(scene, colors);
  // Made after the walk, so the walk never sees the list it grows.
  rw::GameObject& theme = scene.create("InterfaceTheme");
  theme.addComponent<UI_ColorSelector>().SelectedColorBlock = colors;
  theme.addComponent<ThemeDresser>().newestDressed_ = theme.handle();
}

UI_ColorBlock ThemeDresser::theme() const {
  if (const UI_ColorSelector* selector = gameObject().getComponent<UI_ColorSelector>()) {
    return selector->SelectedColorBlock;
  }
  return interfaceThemes().front().colors;
}

void ThemeDresser::lateUpdate() {
  rw::Scene& scene = gameObject().scene();
  if (scene.objects().empty() || scene.objects().back()->handle() == newestDressed_) {
    return;
  }
  dressObjects(scene, theme());
  newestDressed_ = scene.objects().back()->handle();
}

std::vector<rw::SceneBuildStep> withTheme(std::vector<rw::SceneBuildStep> steps) {
  if (steps.empty()) {
    return steps;
  }
  // Folded into the last step, so the scene takes no extra frame to build.
  rw::SceneBuildStep last = std::move(steps.back());
  steps.back() = [last = std::move(last)](rw::Scene& scene) {
    last(scene);
    dressInTheme(scene);
  };
  return steps;
}

}  // namespace ringway::content
