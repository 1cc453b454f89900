#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The speed of the vehicle in play, in whole km/h, with a dial filled up to `fullScale`.
class HudSpeedometer : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "HudSpeedometer";

  rw::Handle<rw::ui::Text> speedText;
  /// A filled image; may be empty.
  rw::Handle<rw::ui::Image> dial;
  float fullScale = 200.0F;

  void update() override;
};

}  // namespace ringway
