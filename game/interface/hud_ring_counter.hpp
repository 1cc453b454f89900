#pragma once

#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class RingsManagement;

/// Rings passed out of the level's total ("1 / 3"), and a reward the player sees at each pass:
/// a ring burst that grows and fades and a "+100" that rises and fades.
class HudRingCounter : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "HudRingCounter";

  rw::Handle<rw::ui::Text> countText;
  /// Shown for `burstSeconds` after each pass; either may be empty.
  rw::Handle<rw::ui::Image> burst;
  rw::Handle<rw::ui::Text> reward;
  float burstSeconds = 1.0F;
  /// Canvas units the "+100" rises while it fades.
  float rewardRise = 70.0F;

  /// Whether the burst of the last pass is still showing.
  [[nodiscard]] bool bursting() const { return burstAge_ >= 0.0F; }

  void update() override;

 private:
  void animateBurst();
  rw::Handle<RingsManagement> rings_;
  int lastPassed_ = -1;
  float burstAge_ = -1.0F;
  std::optional<float> rewardBaseY_;
};

/// "1 / 3".
[[nodiscard]] std::string ringCountText(int passed, int total);

}  // namespace ringway
