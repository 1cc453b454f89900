#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/input.hpp"
#include "game/cameras/screen_shot_script.hpp"

namespace ringway {

/// The photo key in play: F saves a picture through the screenshot tool. The tool itself stays
/// disabled in play, because its own frame handling sets the time scale back to 1 on every step
/// and would undo every pause, dialog and result screen; only its picture saving is used.
class PhotoKey : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PhotoKey";
  static constexpr rw::Key Key = rw::Key::F;

  rw::Handle<ScreenShotScript> shooter;

  void update() override;
};

}  // namespace ringway
