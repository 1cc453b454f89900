#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"

namespace ringway {

class ButtonClickSound;
class SoundController;

/// Makes every button, toggle, slider and drop-down of its scene click, dialogs opened later
/// included: each control without a `ButtonClickSound` gets one, with `Clip` through the
/// "Effects" group. A press that already played the screen's own click (`ScreenClick`) stays
/// silent here, so nothing clicks twice.
///
/// The scene is looked over when its object count changes (a dialog or panel was built), late in
/// the frame, so a control made in a frame's update clicks from the end of that frame.
class ClickSounds : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ClickSounds";
  static void describe(rw::TypeBuilder<ClickSounds>& type);

  std::shared_ptr<const rw::audio::AudioClip> Clip;
  /// The screen's own click, when it has one (its source is made when it starts).
  rw::Handle<SoundController> ScreenClick;

  void start() override;
  void lateUpdate() override;

 private:
  void attachToControls();
  [[nodiscard]] rw::Handle<rw::audio::AudioSource> screenClickSource() const;
  std::size_t seenObjects_ = 0;
  rw::Handle<rw::audio::AudioSource> standAside_;
  std::vector<rw::Handle<ButtonClickSound>> attached_;
};

}  // namespace ringway
