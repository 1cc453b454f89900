#pragma once

#include "engine/core/component.hpp"

namespace ringway {

class MessageDialog;

/// Says what a reward gave: armed by the button that asks for the reward ("Free Coins"), it
/// tells the player how many coins arrived the first time the balance rises, within
/// `WaitSeconds` of real time (a video that was skipped or failed pays nothing and says nothing).
class CoinsGainedNotice : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CoinsGainedNotice";
  static void describe(rw::TypeBuilder<CoinsGainedNotice>& type);

  rw::Handle<MessageDialog> Dialog;
  float WaitSeconds = 120.0F;

  void start() override;
  void update() override;
  /// Bound to the reward button. The balance before the press is the one of the last frame, so
  /// a reward paid during the press itself still counts.
  void Arm();

 private:
  int lastCoins_ = 0;
  int before_ = 0;
  bool armed_ = false;
  double armedAt_ = 0.0;
};

}  // namespace ringway
