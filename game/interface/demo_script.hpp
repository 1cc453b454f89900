#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/immediate_gui.hpp"

namespace ringway {

/// A demo label on the debug-panel pass: a "Click Here" text area centred near the top.
class DemoScript : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DemoScript";
  static constexpr float Width = 200.0F;
  static constexpr float Height = 30.0F;
  static constexpr float Top = 50.0F;

  rw::ui::GuiSkin guiSkin;

  void awake() override;
  void onDestroy() override;
  /// One immediate-mode pass.
  void onGUI(rw::ui::ImmediateGui& gui);
};

}  // namespace ringway
