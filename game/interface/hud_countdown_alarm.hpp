#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class TaskTimer;

/// Makes the countdown urgent: from the hurry warning on (the last `urgentBelow` sixtieths of a
/// second, or whenever the timer shows its warning) the countdown text and its clock icon turn
/// red and this object pulses, so that "00:05" is never read as calm.
class HudCountdownAlarm : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "HudCountdownAlarm";

  rw::Handle<TaskTimer> timer;
  rw::Handle<rw::ui::Text> text;
  rw::Handle<rw::ui::Image> icon;
  /// The countdown's hurry band begins at 700 sixtieths (11.7 s).
  float urgentBelow = 700.0F;
  glm::vec4 calmColour{1.0F};
  glm::vec4 urgentColour{1.0F, 0.22F, 0.18F, 1.0F};
  /// Pulses per second and how much larger the pulse makes the countdown.
  float pulseRate = 2.0F;
  float pulseSize = 0.15F;

  [[nodiscard]] bool urgent() const { return urgent_; }

  void update() override;

 private:
  bool urgent_ = false;
};

}  // namespace ringway
