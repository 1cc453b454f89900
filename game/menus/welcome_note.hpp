#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// The welcome panel of the very first visit: two seconds after the menu starts it opens (with
/// its clip) unless "IsFirstTime" is already set, and closes itself after twenty seconds or by
/// its close button, which is when "IsFirstTime" is stored. Leaving earlier shows it again on the
/// next visit.
class WelcomeNote : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "WelcomeNote";
  static void describe(rw::TypeBuilder<WelcomeNote>& type);

  static constexpr float ShowDelay = 2.0F;
  static constexpr float ShownFor = 20.0F;

  rw::Handle<rw::audio::AudioSource> WelcomeClip;
  rw::ObjectHandle WelcomeDialogue;

  void start() override;
  void ShowWelcomeDialogue();
  void HideWelcomeDialogue();
};

}  // namespace ringway
