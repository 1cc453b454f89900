#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The coin balance of a menu screen: shows the stored balance every frame and adds coins on
/// request.
class CoinsController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CoinsController";
  static void describe(rw::TypeBuilder<CoinsController>& type);

  /// A copy of the balance, read when the component awakens and after each addition.
  int TotalCoins = 0;
  rw::Handle<rw::ui::Text> CoinsText;
  /// The coin animation, hidden when the component starts (may be unset).
  rw::ObjectHandle CoinsIncrementAnim;

  void awake() override;
  void start() override;
  void update() override;

  /// Adds `value` to the stored balance (kept within the range of an int).
  void Add_Coins(int value);
  /// Has no effect: spending goes through the purchase locks.
  void Subtract_Coins(int value);
};

}  // namespace ringway
