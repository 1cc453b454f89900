#pragma once

#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Opens the information notice once the ad controller has decided to show it in this run.
class InformationDialogueCheck : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "InformationDialogueCheck";

  rw::Template InformationDialogue;
  rw::ObjectHandle InformationDialogueInstance;

  void update() override;
};

}  // namespace ringway
