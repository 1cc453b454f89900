#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_group.hpp"

namespace ringway {

/// An endless pulse of a UI group's opacity: down to 0, up to 1, and again, at `TimeScale` per
/// second of game time. The first phase fades out.
class FadeInOut : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "FadeInOut";
  static void describe(rw::TypeBuilder<FadeInOut>& type);

  bool TextIn = false;
  bool TextOut = false;
  /// Found on the same object when the component starts.
  rw::Handle<rw::ui::UIGroup> Canvas_Group;
  /// Opacity per second.
  float TimeScale = 0.5F;

  void start() override;
  void update() override;

  void FadeIn();
  void FadeOut();
};

}  // namespace ringway
