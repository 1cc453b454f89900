#pragma once

#include <string_view>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The update notice: shows the settings file's text and offers the store page.
class UpdateDialogueHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "UpdateDialogueHandler";
  static void describe(rw::TypeBuilder<UpdateDialogueHandler>& type);

  rw::Handle<rw::ui::Text> UpdateText;

  void start() override;
  void UpdateButtonPress();
  void NotNowButtonPressed();
  void Done();
};

}  // namespace ringway
