#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The countdown before play: 3, 2, 1 at half a unit per second, then "GO"; once it has run out,
/// the objects to enable are shown and the ones to disable hidden, on every frame from then on.
class StartGame : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "StartGame";

  float timeLeft = 3.0F;
  rw::Handle<rw::ui::Text> startText;
  std::vector<rw::ObjectHandle> EnableAfterCountdown;
  std::vector<rw::ObjectHandle> DisableAfterCountdown;

  void update() override;
};

}  // namespace ringway
