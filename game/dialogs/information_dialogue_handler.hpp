#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The information notice: shows the settings file's heading and text.
class InformationDialogueHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "InformationDialogueHandler";
  static void describe(rw::TypeBuilder<InformationDialogueHandler>& type);

  rw::Handle<rw::ui::Text> Text;
  rw::Handle<rw::ui::Text> Heading;

  void start() override;
  void DoneInformation();
};

}  // namespace ringway
