#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class GamePlayController;

/// Ends a parking challenge: `LevelDone` (bound in the scene) pays the level's prize.
class ParkingController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ParkingController";
  static void describe(rw::TypeBuilder<ParkingController>& type);

  rw::Handle<GamePlayController> gpController;

  void LevelDone();
};

}  // namespace ringway
