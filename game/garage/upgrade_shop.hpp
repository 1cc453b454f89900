#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/text.hpp"
#include "game/garage/vehicle_upgrades.hpp"

namespace ringway {

class SoundHelpManager;
class VehiclesController;

/// One upgrade menu of the garage: shows the level of `Part` bought for the garage's vehicle and
/// the price of the next, and sells it. The performance bars follow at once.
class UpgradeShop : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UpgradeShop";
  static void describe(rw::TypeBuilder<UpgradeShop>& type);

  UpgradePart Part = UpgradePart::Engine;
  rw::Handle<VehiclesController> Garage;
  rw::Handle<rw::ui::Text> LevelText;
  rw::Handle<rw::ui::Button> BuyButton;
  /// The garage's upgrade click, when there is one.
  rw::Handle<SoundHelpManager> Sounds;

  void onEnable() override;
  /// Bound to the buy button. Short of coins, the garage's not-enough-coins dialog opens.
  void BuyUpgrade();

 private:
  void refresh();
};

}  // namespace ringway
