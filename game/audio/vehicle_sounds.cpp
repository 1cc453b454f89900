/*
 * Builds up to two looping sources at start, then each frame reads the player's vehicle, sets
 * pitch and volume from its motion and starts or stops the loops to match. The curves themselves
 * live in the vehicle sound level functions.
 */
#include "game/audio/vehicle_sounds.hpp"

#include <utility>

#include "engine/audio/audio_mixer.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/audio/vehicle_sound_levels.hpp"
#include "vehicle/find_vehicle.hpp"

namespace ringway {
namespace {

/// Below this time scale the game counts as paused for its sounds.
constexpr float PausedTimeScale = 0.1F;

// Brings a source to the wanted state and acts only on a difference, so it can be called every
// frame without calling play again on a running loop.
void hold(rw::audio::AudioSource* source, bool playing) {
  if (source == nullptr) {
    return;
  }
  if (playing && !source->isPlaying()) {
    source->play();
  } else if (!playing && source->isPlaying()) {
    source->stop();
  }
}

}  // namespace

void VehicleSounds::describe(rw::TypeBuilder<VehicleSounds>& /*type*/) {}

rw::Handle<rw::audio::AudioSource> VehicleSounds::makeLoop(std::shared_ptr<const rw::audio::AudioClip> clip) {
  auto& source = gameObject().addComponent<rw::audio::AudioSource>();
  source.playOnAwake = false;
  source.clip = std::move(clip);
  source.loop = true;
  source.outputGroup = std::string(rw::audio::EffectsGroup);
  source.spatial.spatialBlend = 0.0F;
  return source.handleAs<rw::audio::AudioSource>();
}

void VehicleSounds::start() {
  if (EngineClip) {
    EngineAudio = makeLoop(EngineClip);
  }
  if (ScreechClip) {
    ScreechAudio = makeLoop(ScreechClip);
  }
}

void VehicleSounds::update() {
  // The handle is empty before the vehicle is placed and after it is destroyed, so the search also
  // picks up a replacement.
  if (vehicle_.get() == nullptr) {
    vehicle_ = rw::vehicle::findPlayerVehicle(engine());
  }
  const rw::vehicle::VehicleController* car = vehicle_.get();
  // A disabled or inactive vehicle counts as not running, just like a pause.
  const bool running = car != nullptr && car->isActiveAndEnabled() && engine().timeScale() >= PausedTimeScale;

  rw::audio::AudioSource* engineSound = EngineAudio.get();
  rw::audio::AudioSource* screech = ScreechAudio.get();
  if (running) {
    const float speed = car->currentSpeed();
    if (engineSound != nullptr) {
      engineSound->pitch = enginePitch(speed, car->maxSpeed);
      engineSound->volume = engineVolume(car->inputs().throttle);
    }
    const float slide = screechLevel(car->forwardSpeed(), speed);
    if (screech != nullptr) {
      screech->volume = slide;
    }
    // Called after the volume is set, so a starting screech has this frame's level. At level 0 the
    // loop is stopped rather than left playing silently.
    hold(screech, slide > 0.0F);
  } else {
    hold(screech, false);
  }
  hold(engineSound, running);
}

}  // namespace ringway
