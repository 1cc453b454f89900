#pragma once

#include <glm/glm.hpp>

#include "engine/core/event_list.hpp"
#include "engine/ui/selectable.hpp"

namespace rw::ui {

/// A touch area: its rectangle takes presses like a control and tells its listeners when a pointer goes down
/// on it and when that pointer comes up again, wherever it is by then. A press that the area loses by being
/// disabled or deactivated ends there too, so a listener never waits for a release that cannot come. Like any
/// control without a picture it is drawn as a placeholder: an invisible area carries a clear image.
class EventTrigger : public Selectable {
 public:
  static constexpr std::string_view TypeName = "EventTrigger";

  EventList onPointerDown;
  EventList onPointerUp;

  void onDisable() override;

 protected:
  void pointerPressed(glm::vec2 position) override;
  void pointerReleased(glm::vec2 position) override;

 private:
  /// Presses begun here and not yet ended (one per finger).
  int held_ = 0;
};

}  // namespace rw::ui
