#pragma once

#include <memory>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "vehicle/vehicle_controller.hpp"

namespace ringway {

/// The player's vehicle heard in play: an engine loop whose pitch follows the speed, and a tyre
/// screech while the car slides sideways. Both loop through the "Effects" group, and both fall
/// silent while the game is paused or stopped (time scale under 0.1: pause, dialogs, results).
///
/// The vehicle is the scene's player vehicle, looked for again while there is none (the level
/// places it after the scene starts).
class VehicleSounds : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "VehicleSounds";
  static void describe(rw::TypeBuilder<VehicleSounds>& type);

  std::shared_ptr<const rw::audio::AudioClip> EngineClip;
  std::shared_ptr<const rw::audio::AudioClip> ScreechClip;
  /// Made at start for each clip given.
  rw::Handle<rw::audio::AudioSource> EngineAudio;
  rw::Handle<rw::audio::AudioSource> ScreechAudio;

  void start() override;
  void update() override;

 private:
  rw::Handle<rw::audio::AudioSource> makeLoop(std::shared_ptr<const rw::audio::AudioClip> clip);
  rw::Handle<rw::vehicle::VehicleController> vehicle_;
};

}  // namespace ringway
