#include "content/menu_scenes/selection_effects.hpp"

#include <string>

#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "content/widgets.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_group.hpp"
#include "game/interface/disable_when_enabled.hpp"
#include "game/interface/enable_after_delay.hpp"
#include "game/interface/enable_when_all_enable.hpp"
#include "game/interface/fade_in_out.hpp"
#include "game/interface/ui_slide_in.hpp"

namespace ringway::content::menu {
namespace {

/// A line that only informs: touches pass through it.
rw::ui::Text& passiveHint(rw::GameObject& parent, const std::string& name, const std::string& text,
                          glm::vec2 anchor, glm::vec2 position, glm::vec2 size, bool active) {
  rw::ui::Text& hint = labelAt(parent, name, text, anchor, position, size);
  hint.fontSize = textSize::Small;
  hint.raycastTarget = false;
  hint.color = palette::Gold;
  group(hint.gameObject(), 1.0F).blocksRaycasts = false;
  hint.gameObject().setActive(active);
  return hint;
}

/// After a few seconds on the screen, "pick a level" pulses above the Play button.
void playHint(rw::Scene& scene, rw::GameObject& screen) {
  rw::ui::Text& hint = passiveHint(screen, "LSPlayHint", "Pick a level, then press Play", BottomRight,
                                   {-160.0F, 195.0F}, {320.0F, 32.0F}, false);
  auto& pulse = hint.gameObject().addComponent<FadeInOut>();
  pulse.TimeScale = 1.0F;
  auto& later = scene.create("LSPlayHintTimer", &screen).addComponent<EnableAfterDelay>();
  later.Delay = 4.0F;
  later.Objects = {hint.gameObject().handle()};
}

/// While every paid mode card still shows its padlock, a line under the cards says how to open
/// them; it goes as soon as one of them is bought.
void lockedModesHint(rw::Scene& scene, rw::GameObject& screen) {
  rw::ui::Text& hint = passiveHint(screen, "ModesLockedHint", "Earn coins in the levels to unlock new modes",
                                   Bottom, {140.0F, 45.0F}, {420.0F, 40.0F}, false);
  auto& check = scene.create("ModesLockedHintCheck", &screen).addComponent<EnableWhenAllEnable>();
  check.ToEnable = {hint.gameObject().handle()};
  for (const char* card : {"ModeCard1", "ModeCard2"}) {
    rw::GameObject* cardObject = scene.findAny(card);
    if (cardObject == nullptr) {
      continue;
    }
    if (rw::GameObject* padlock = cardObject->findChild("Padlock")) {
      check.ToCheck.push_back(padlock->handle());
    }
    // The tick that takes the padlock's place once the mode is open.
    if (rw::GameObject* owned = cardObject->findChild("Owned")) {
      owned->addComponent<DisableWhenEnabled>().ToDisable = {hint.gameObject().handle()};
    }
  }
  if (check.ToCheck.empty()) {
    // Without the cards there is nothing to explain.
    check.gameObject().setActive(false);
  }
}

}  // namespace

void placeSelectionEffects(rw::Scene& scene) {
  rw::GameObject* screen = scene.findAny("LevelSelectionScreen");
  if (screen == nullptr) {
    return;
  }
  if (rw::GameObject* cards = scene.findAny("ModeCards")) {
    cards->addComponent<UI_SlideIn>().slideType = SlideType::FromBottom;
  }
  playHint(scene, *screen);
  lockedModesHint(scene, *screen);
}

}  // namespace ringway::content::menu
