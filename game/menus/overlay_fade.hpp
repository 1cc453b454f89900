#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {

/// The black-out overlay's own animation: each time the overlay is shown it fades from opaque to
/// clear over `Duration` seconds of real time (a paused game still sees it go), then runs `Faded`,
/// or, when nothing is bound there, asks its object to hide itself ("HideBO").
class OverlayFade : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "OverlayFade";

  float Duration = 0.35F;
  /// Found on the same object.
  rw::Handle<rw::ui::UIGroup> Group;
  /// The overlay's own hide operation, bound in the scene.
  rw::EventList Faded;

  void onEnable() override;
  void update() override;

 private:
  float elapsed_ = 0.0F;
};

}  // namespace ringway
