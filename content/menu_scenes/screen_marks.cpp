/*
 * Three views that copy game state onto menu objects: two poll it each frame in lateUpdate, and
 * the third reads the stored stars once, in start.
 */
#include "content/menu_scenes/screen_marks.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/shell/level_stars.hpp"

namespace ringway::content::menu {

void ShownWhileHidden::lateUpdate() {
  const rw::GameObject* watched = Watched.get();
  if (rw::GameObject* shown = Shown.get()) {
    // A null Watched counts as not hidden, so Shown is switched off as well.
    const bool show = watched != nullptr && !watched->activeSelf();
    if (shown->activeSelf() != show) {
      shown->setActive(show);
    }
  }
}

void ShownVehicleName::lateUpdate() {
  rw::ui::Text* label = Label.get();
  if (label == nullptr || !ShownIndex) {
    return;
  }
  const int index = ShownIndex();
  label->text = index >= 0 && index < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(index)]
                                                                     : std::string();
}

void LevelStarsView::start() {
  const int earned = levelStars(engine().prefs(), LevelNumber);
  for (std::size_t i = 0; i < Stars.size(); ++i) {
    if (rw::ui::Image* star = Stars[i].get()) {
      // With 2 stars earned, images 0 and 1 are full and image 2 is empty.
      star->sprite = static_cast<int>(i) < earned ? FullStar : EmptyStar;
    }
  }
}

}  // namespace ringway::content::menu
