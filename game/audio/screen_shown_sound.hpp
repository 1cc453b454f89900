#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

/// Plays `Clip` through the "Effects" group each time one of `Screens` comes into view (level
/// complete, level failed, time's up), whatever code showed it. A screen already shown when this
/// component starts does not count.
class ScreenShownSound : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ScreenShownSound";
  static void describe(rw::TypeBuilder<ScreenShownSound>& type);

  std::vector<rw::ObjectHandle> Screens;
  std::shared_ptr<const rw::audio::AudioClip> Clip;
  /// Made at start when `Clip` is given.
  rw::Handle<rw::audio::AudioSource> Audio;

  void start() override;
  /// Late, so a screen shown in this frame's update is heard in this frame.
  void lateUpdate() override;

 private:
  [[nodiscard]] std::vector<bool> shownNow() const;
  std::vector<bool> shown_;
};

}  // namespace ringway
