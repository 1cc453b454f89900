#pragma once

#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Opens the privacy notice once the ad controller has decided to show it in this run.
class PrivacyPolicyCheck : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PrivacyPolicyCheck";

  rw::Template PrivacyDialogue;
  rw::ObjectHandle PrivacyDialogueInstance;

  void update() override;
};

}  // namespace ringway
