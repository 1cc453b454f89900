#include "game/interface/hud_countdown_alarm.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "game/tasks/task_timer.hpp"

namespace ringway {

void HudCountdownAlarm::update() {
  const TaskTimer* countdown = timer.get();
  if (countdown == nullptr) {
    return;
  }
  const rw::GameObject* warning = countdown->HurryText.get();
  const bool warned = warning != nullptr && warning->activeInHierarchy();
  // Running or ended (`isRunning` stays set at the end); an idle timer is not urgent.
  urgent_ = countdown->isRunning && (countdown->CurrentTime <= urgentBelow || warned);
  const glm::vec4 colour = urgent_ ? urgentColour : calmColour;
  if (rw::ui::Text* t = text.get()) {
    t->color = colour;
  }
  if (rw::ui::Image* i = icon.get()) {
    i->color = colour;
  }
  // The pulse follows unscaled time so that it still beats on the frozen time-up screen.
  float scale = 1.0F;
  if (urgent_ && countdown->CurrentTime > 0.0F) {
    const double phase = engine().time().unscaledTime * pulseRate * std::numbers::pi;
    scale += pulseSize * static_cast<float>(std::abs(std::sin(phase)));
  }
  transform().localScale = {scale, scale, 1.0F};
}

}  // namespace ringway
