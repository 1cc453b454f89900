#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Starts a parking challenge from a card of the selection screen: bound to the card's click after
/// the card's own selection, it plays challenge `Challenge` in "GamePlay" unless the card's
/// purchase lock (on the same object) is still closed.
class ParkingChallengeButton : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ParkingChallengeButton";
  static void describe(rw::TypeBuilder<ParkingChallengeButton>& type);

  /// 0-based index of the parking challenge.
  int Challenge = 0;

  void PlayChallenge();
};

}  // namespace ringway
