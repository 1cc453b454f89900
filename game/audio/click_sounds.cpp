/*
 * Walks the scene's objects and adds a click component to the controls that lack one, at start and
 * again when the object count differs from the last walk. The added components are remembered by
 * handle, so a late change of the screen's own click source can still be passed on to them.
 */
#include "game/audio/click_sounds.hpp"

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio/button_click_sound.hpp"
#include "game/audio/sound_controller.hpp"

namespace ringway {
namespace {

bool isControl(const rw::GameObject& object) {
  return object.getComponent<rw::ui::Button>() != nullptr ||
         object.getComponent<rw::ui::Toggle>() != nullptr ||
         object.getComponent<rw::ui::Slider>() != nullptr ||
         object.getComponent<rw::ui::Dropdown>() != nullptr;
}

}  // namespace

void ClickSounds::describe(rw::TypeBuilder<ClickSounds>& /*type*/) {}

void ClickSounds::start() {
  attachToControls();
}

rw::Handle<rw::audio::AudioSource> ClickSounds::screenClickSource() const {
  const SoundController* screen = ScreenClick.get();
  return screen != nullptr ? screen->ButtonAudioSource : rw::Handle<rw::audio::AudioSource>();
}

void ClickSounds::lateUpdate() {
  // The screen may make its source after this component has started, so the handle is compared
  // every frame and a change reaches the clicks already attached.
  if (const auto source = screenClickSource(); source != standAside_) {
    standAside_ = source;
    for (const auto& attached : attached_) {
      if (ButtonClickSound* click = attached.get()) {
        click->StandAside = standAside_;
      }
    }
  }
  if (gameObject().scene().objects().size() != seenObjects_) {
    attachToControls();
  }
}

void ClickSounds::attachToControls() {
  const auto& objects = gameObject().scene().objects();
  // Recorded before the clip check, so a missing clip does not cause a new walk every frame.
  seenObjects_ = objects.size();
  standAside_ = screenClickSource();
  if (!Clip) {
    return;
  }
  // Adding a component adds no object, so the list stays as it is while it is walked.
  for (const auto& owned : objects) {
    rw::GameObject& object = *owned;
    // Skipping objects that already have a click lets the walk be repeated without doubling any.
    if (!isControl(object) || object.getComponent<ButtonClickSound>() != nullptr) {
      continue;
    }
    auto& click = object.addComponent<ButtonClickSound>();
    click.Clip = Clip;
    click.Mixer = std::string(rw::audio::EffectsGroup);
    click.StandAside = standAside_;
    click.attach();
    attached_.push_back(click.handleAs<ButtonClickSound>());
  }
}

}  // namespace ringway
