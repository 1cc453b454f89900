#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// One day's cell of the daily reward dialog.
class DailyRewardUI : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DailyRewardUI";

  /// Unity's yellow, which today's heading turns to.
  static constexpr glm::vec4 TodayColour{1.0F, 0.92F, 0.016F, 1.0F};

  rw::Handle<rw::ui::Text> Heading;
  rw::Handle<rw::ui::Text> Name;
  rw::Handle<rw::ui::Text> Ammount;
  rw::Handle<rw::ui::Image> Icon;
  /// Shown on a day already claimed.
  rw::ObjectHandle Claimed;

  /// Marks this cell as today's reward: the heading reads "Today" in yellow, `Glow` moves onto
  /// the cell's origin and is shown, and icon, name and amount pulse.
  void MarkAsClaim(const rw::ObjectHandle& Glow);
};

}  // namespace ringway
