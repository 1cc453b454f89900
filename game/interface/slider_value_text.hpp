#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// Shows a slider's value between a prefix and a postfix each time its object is enabled (not
/// while the slider moves).
class SliderValueText : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SliderValueText";

  std::string Prefix;
  std::string Postfix;
  /// Where the value is shown: the text on the same object once the component awakens (so the
  /// first enable already has it), unless set before, and again when it starts.
  rw::Handle<rw::ui::Text> T;
  rw::Handle<rw::ui::Slider> SliderValue;

  void awake() override;
  void start() override;
  void onEnable() override;
};

/// A float the way the read-out writes it: the shortest decimal form that reads back as the same
/// float ("0.5", "1", "0.33333334").
[[nodiscard]] std::string shortestDecimal(float value);

}  // namespace ringway
