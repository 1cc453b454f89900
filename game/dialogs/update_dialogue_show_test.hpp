#pragma once

#include <string_view>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Opens the update notice once the ad controller has decided to show it in this run.
class UpdateDialogueShowTest : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UpdateDialogueShowTest";

  rw::Template UpdateDialogue;
  rw::ObjectHandle UpdateDialogueInstance;

  void update() override;
};

}  // namespace ringway
