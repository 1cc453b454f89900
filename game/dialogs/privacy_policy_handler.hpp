#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The privacy notice: shows the settings file's text and opens the privacy page.
class PrivacyPolicyHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PrivacyPolicyHandler";
  static void describe(rw::TypeBuilder<PrivacyPolicyHandler>& type);

  rw::Handle<rw::ui::Text> Text;

  void start() override;
  void PrivacyButtonPress();
  void Done();
};

}  // namespace ringway
