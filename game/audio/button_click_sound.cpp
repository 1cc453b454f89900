/*
 * Hooks one click handler into whichever of four kinds of control the object carries, then adds
 * the audio source it plays through. `start` and `attach` share a guard, so the first of them does
 * the work.
 */
#include "game/audio/button_click_sound.hpp"

#include "engine/core/game_object.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/toggle.hpp"

namespace ringway {

void ButtonClickSound::describe(rw::TypeBuilder<ButtonClickSound>& type) {
  // The cast picks the overload without parameters; the bare name would be ambiguous among three.
  type.op("ProduceSound", static_cast<void (ButtonClickSound::*)()>(&ButtonClickSound::ProduceSound));
}

void ButtonClickSound::start() {
  attach();
}

void ButtonClickSound::attach() {
  if (attached_) {
    return;
  }
  attached_ = true;
  // The handlers hold a handle, not this component: the control may outlive it.
  const rw::Handle<ButtonClickSound> self = handleAs<ButtonClickSound>();
  // Once the component is gone the handle yields null and the control stays silent.
  auto produce = [self] {
    if (ButtonClickSound* sound = self.get()) {
      sound->ProduceSound();
    }
  };
  if (auto* button = gameObject().getComponent<rw::ui::Button>()) {
    if (Action) {
      // `before` is a copy taken ahead of the assignment; calling `Action` itself here would
      // recurse into this lambda.
      Action = [before = Action, produce] {
        before();
        produce();
      };
    } else {
      Action = produce;
    }
    button->onClick.add(Action);
  }
  if (auto* dropdown = gameObject().getComponent<rw::ui::Dropdown>()) {
    dropdown->onValueChanged.add([produce](const int& /*value*/) { produce(); });
  }
  if (auto* slider = gameObject().getComponent<rw::ui::Slider>()) {
    slider->onValueChanged.add([produce](const float& /*value*/) { produce(); });
  }
  if (auto* toggle = gameObject().getComponent<rw::ui::Toggle>()) {
    toggle->onValueChanged.add([produce](const bool& /*value*/) { produce(); });
  }

  auto& source = gameObject().addComponent<rw::audio::AudioSource>();
  source.clip = Clip;
  source.spatial.spatialBlend = 0.0F;
  source.outputGroup = Mixer;
  source.playOnAwake = false;
  Audio = source.handleAs<rw::audio::AudioSource>();
}

void ButtonClickSound::ProduceSound() {
  // An empty `StandAside` gives null and never silences the click.
  if (const rw::audio::AudioSource* other = StandAside.get(); other != nullptr && other->startedThisFrame()) {
    return;
  }
  // Before `attach` has run `Audio` is empty, so the call does nothing.
  if (rw::audio::AudioSource* source = Audio.get()) {
    source->play();
  }
}

void ButtonClickSound::ProduceSound(float /*value*/) {
  ProduceSound();
}

void ButtonClickSound::ProduceSound(int /*value*/) {
  ProduceSound();
}

}  // namespace ringway
