#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/ui_group.hpp"
#include "game/shell/hdk_ui_fade.hpp"

namespace ringway {

/// Shows a message `Count` times (at least once): it fades in `StartDelay` seconds after the
/// start, stays `VisibleDuration` seconds, fades out, and comes back after `FadeDuration`. With
/// `SelfDestructAfter` the object goes `FadeDuration` seconds after the last fade-out.
class FadeInOutAdvanced : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "FadeInOutAdvanced";
  static void describe(rw::TypeBuilder<FadeInOutAdvanced>& type);

  float StartDelay = 1.0F;
  float VisibleDuration = 2.0F;
  float FadeDuration = 1.0F;
  /// Both found on the same object when the component starts.
  rw::Handle<HDK_UIFade> Fade;
  rw::Handle<rw::ui::UIGroup> Canvas_Group;
  bool SelfDestructAfter = false;
  int Count = 0;
  int currentCount = 0;

  void start() override;

  void FadeInOut();
  void FadeOutIn();
  /// The delayed end of the object after the last showing.
  void SelfDestruct();
};

}  // namespace ringway
