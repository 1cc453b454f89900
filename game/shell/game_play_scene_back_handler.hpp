#pragma once

#include "engine/core/component.hpp"
#include "game/shell/back_key_dialog.hpp"

namespace ringway {

/// The driving level's back key: opens the gameplay exit dialog, or closes the open one. When the
/// level starts it hides the banner and calls the start-of-play ad point.
class GamePlaySceneBackHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "GamePlaySceneBackHandler";

  BackKeyDialog dialog;

  void start() override;
  void update() override;
};

}  // namespace ringway
