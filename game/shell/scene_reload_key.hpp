#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/input.hpp"

namespace ringway {

/// A developer key of the menu screens: F5 loads the screen again in place, through the plain
/// loading screen ("ZOLTInGameLoading"), at normal speed even when a dialog had slowed time.
/// Panels, dialogs and anything else left open are reset to how the screen starts.
class SceneReloadKey : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SceneReloadKey";
  static constexpr rw::Key Key = rw::Key::F5;
  void update() override;
};

}  // namespace ringway
