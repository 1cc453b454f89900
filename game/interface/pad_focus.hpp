#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/button.hpp"

namespace ringway {

/// Moving through a screen's buttons without a pointer: the arrow keys (a gamepad's d-pad and
/// stick give them) move a highlight to the nearest button that way, Return (the gamepad's A) or
/// space presses it. While a modal dialog shows only its buttons take part. Nothing shows until an
/// arrow or Return is pressed, so pointer players never see the highlight.
class PadFocus : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PadFocus";

  /// In play the arrows drive: there the highlight only works inside a dialog.
  bool onlyInDialogs = false;

  [[nodiscard]] rw::ui::Button* focused() const { return focus_.get(); }

  void update() override;

 private:
  void moveMark(rw::ui::Button& to);
  rw::Handle<rw::ui::Button> focus_;
  rw::ObjectHandle mark_;
};

/// Of the points `candidates`, the index of the one nearest `from` in the direction `way` (a unit
/// axis), favouring those straight that way over those off to the side; -1 when none lies that
/// way.
[[nodiscard]] int nearestToward(glm::vec2 from, glm::vec2 way, const std::vector<glm::vec2>& candidates);

}  // namespace ringway
