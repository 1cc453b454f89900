#pragma once

#include "engine/core/component.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {

/// Fades the opacity of a UI group in or out on scaled time, so a fade halts while time is
/// stopped. Both flags may be set; the fade-in step runs first.
class HDK_UIFade : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "HDK_UIFade";
  static void describe(rw::TypeBuilder<HDK_UIFade>& type);

  /// Found on the same object when the component starts, unless set before.
  rw::Handle<rw::ui::UIGroup> Canvas_Group;
  bool TextIn = false;
  bool TextOut = false;
  /// Opacity per second.
  float FadeSpeed = 1.5F;

  void start() override;
  void update() override;

  void FadeIn();
  void FadeOut();
};

}  // namespace ringway
