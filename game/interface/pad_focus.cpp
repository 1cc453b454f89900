/*
 * Each update reads one direction or a press, collects the clickable buttons that may take part,
 * and checks that the focused one is still among them. Only then does it place the first focus,
 * click, or move on through nearestToward. Focus and highlight are separate handles: focus_ names
 * the button, mark_ the overlay object created under it, and moveMark has to follow each change of
 * focus_ to a new button.
 */
#include "game/interface/pad_focus.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/input.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/interface_system.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {
namespace {

// Climbs the parent chain; the root counts as inside itself.
bool inside(const rw::GameObject& object, const rw::GameObject& root) {
  for (const rw::GameObject* o = &object; o != nullptr; o = o->parent().get()) {
    if (o == &root) {
      return true;
    }
  }
  return false;
}

glm::vec2 centreOf(const rw::ui::Button& button) {
  const auto* rect = button.gameObject().getComponent<rw::ui::RectTransform>();
  return rect != nullptr ? rect->worldRect().center() : glm::vec2(0.0F);
}

}  // namespace

int nearestToward(glm::vec2 from, glm::vec2 way, const std::vector<glm::vec2>& candidates) {
  int best = -1;
  float bestScore = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const glm::vec2 d = candidates[i] - from;
    const float along = glm::dot(d, way);
    // Needs more than one unit of progress, which drops the starting point and buttons level with
    // it.
    if (along <= 1.0F) {
      continue;
    }
    const float aside = std::abs(d.x * way.y - d.y * way.x);
    // Distance to the side costs double. Going right from the origin, (10, 0) scores 10 and (6, 4)
    // scores 6 + 8 = 14, so the straight one wins although it is farther away.
    const float score = along + 2.0F * aside;
    if (score < bestScore) {
      bestScore = score;
      best = static_cast<int>(i);
    }
  }
  return best;
}

void PadFocus::update() {
  const rw::Input& input = engine().input();
  glm::vec2 way(0.0F);
  if (input.keyDown(rw::Key::Up)) {
    way = {0.0F, 1.0F};
  } else if (input.keyDown(rw::Key::Down)) {
    way = {0.0F, -1.0F};
  } else if (input.keyDown(rw::Key::Left)) {
    way = {-1.0F, 0.0F};
  } else if (input.keyDown(rw::Key::Right)) {
    way = {1.0F, 0.0F};
  }
  const bool press = input.keyDown(rw::Key::Return) || input.keyDown(rw::Key::Space);

  const rw::GameObject* dialog = nullptr;
  if (auto* ui = engine().system<rw::ui::InterfaceSystem>()) {
    const auto modals = ui->modalsFrontToBack();
    if (!modals.empty() && modals.front()) {
      dialog = &modals.front()->gameObject();
    }
  }
  std::vector<rw::ui::Button*> buttons;
  // With onlyInDialogs set and no dialog open the list stays empty, which clears the focus and its
  // mark below.
  if (dialog != nullptr || !onlyInDialogs) {
    for (rw::Scene* scene : engine().scenes().loaded()) {
      for (const auto& object : scene->objects()) {
        auto* button = object->activeInHierarchy() ? object->getComponent<rw::ui::Button>() : nullptr;
        if (button != nullptr && button->clickable() && (dialog == nullptr || inside(*object, *dialog))) {
          buttons.push_back(button);
        }
      }
    }
  }
  rw::ui::Button* current = focus_.get();
  // A button that was hidden, became unclickable or lies outside a newly opened dialog loses the
  // focus here, before a press could click it.
  if (current != nullptr && std::find(buttons.begin(), buttons.end(), current) == buttons.end()) {
    current = nullptr;
    focus_ = {};
  }
  if (buttons.empty() || (way == glm::vec2(0.0F) && !press)) {
    if (current == nullptr && mark_.get() != nullptr) {
      engine().destroy(*mark_.get());
      mark_ = {};
    }
    return;
  }
  if (current == nullptr) {
    // The first press only shows where the highlight starts: the button nearest the top left.
    rw::ui::Button* first = buttons.front();
    for (rw::ui::Button* b : buttons) {
      const glm::vec2 c = centreOf(*b);
      const glm::vec2 f = centreOf(*first);
      // Larger y is higher. Centres within one unit count as the same row, where the smaller x
      // wins.
      if (c.y > f.y + 1.0F || (std::abs(c.y - f.y) <= 1.0F && c.x < f.x)) {
        first = b;
      }
    }
    focus_ = first->handleAs<rw::ui::Button>();
    moveMark(*first);
    return;
  }
  // A press wins over an arrow pressed in the same frame.
  if (press) {
    current->click();
    return;
  }
  std::vector<glm::vec2> centres;
  centres.reserve(buttons.size());
  for (rw::ui::Button* b : buttons) {
    // The current button keeps a slot so that indices match `buttons`, but at a point that cannot
    // win: going right or up it lies behind, going left or down its score overflows to infinity.
    centres.push_back(b == current ? glm::vec2(std::numeric_limits<float>::lowest()) : centreOf(*b));
  }
  const int next = nearestToward(centreOf(*current), way, centres);
  if (next >= 0) {
    rw::ui::Button* to = buttons[static_cast<std::size_t>(next)];
    focus_ = to->handleAs<rw::ui::Button>();
    moveMark(*to);
  }
}

void PadFocus::moveMark(rw::ui::Button& to) {
  if (rw::GameObject* old = mark_.get()) {
    engine().destroy(*old);
  }
  // As a stretched child of the button, the mark takes its size and follows it.
  rw::GameObject& mark = to.gameObject().scene().create("PadFocusMark", &to.gameObject());
  mark.addComponent<rw::ui::RectTransform>().stretch();
  auto& glow = mark.addComponent<rw::ui::Image>();
  // A yellow wash over the button, its caption still readable through it.
  glow.sprite = "button";
  glow.type = rw::ui::ImageType::Sliced;
  glow.color = {1.0F, 0.85F, 0.2F, 0.45F};
  // Otherwise the overlay could catch the pointer clicks meant for the button.
  glow.raycastTarget = false;
  mark_ = mark.handle();
  engine().log().info("Focus on " + to.gameObject().name());
}

}  // namespace ringway
