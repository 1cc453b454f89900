#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Each time its object is shown, the UI group on it starts at `startAlpha` and fades to nothing
/// over `seconds` of unscaled time: a dip of the screen rather than a black frame that would hide
/// what just happened (a ring's burst, the vehicle set back on the road).
class FlashFade : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "FlashFade";

  float startAlpha = 0.55F;
  float seconds = 0.25F;

  void onEnable() override;
  void update() override;

 private:
  float age_ = 0.0F;
};

}  // namespace ringway
