#pragma once

#include <optional>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

namespace ringway {

/// The nitro as a charge the player spends: a pick-up fills it (the controller makes the nitro
/// button interactable), `Fire` — the nitro button, or the N key — burns it over `burnSeconds`
/// with the boosted top speed and a stronger engine, and the gauge shows what is left. Once it is
/// spent the vehicle's own top speed returns and the button waits for the next pick-up.
class NitroCharge : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "NitroCharge";
  static void describe(rw::TypeBuilder<NitroCharge>& type);

  /// The nitro button (its `Button` is what the controller enables on a pick-up).
  rw::ObjectHandle button;
  /// A filled image: its fill amount is the charge.
  rw::Handle<rw::ui::Image> gauge;
  float burnSeconds = 3.5F;
  /// Engine force while burning, as a share of the vehicle's own.
  float engineBoost = 1.8F;

  /// 0 (empty) .. 1 (full).
  [[nodiscard]] float charge() const { return charge_; }
  [[nodiscard]] bool burning() const { return ownTopSpeed_.has_value(); }

  void Fire();
  void update() override;

 private:
  void endBurn();
  float charge_ = 0.0F;
  bool wasEnabled_ = false;
  std::optional<float> ownTopSpeed_;
};

}  // namespace ringway
