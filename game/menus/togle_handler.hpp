#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/toggle.hpp"

namespace ringway {

/// Shows `OnOn` while the toggle on the same object is on and `OnOff` while it is off; either may
/// be left unset.
/// Spelt so on purpose: the scenes name the component "TogleHandler".
class TogleHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TogleHandler";

  rw::ObjectHandle OnOn;
  rw::ObjectHandle OnOff;
  /// Found on the same object at start.
  rw::Handle<rw::ui::Toggle> Tog;

  void start() override;
  void update() override;
};

}  // namespace ringway
