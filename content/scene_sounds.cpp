/*
 * Puts a scene's sounds together under one "SceneSounds" root, with one routine for menus and one
 * for play. Both start with the stored volume levels, then add components and give them clips
 * loaded by name. The play routine also looks up the game controller and the end screens by name,
 * so those objects have to exist before it runs.
 */
#include "content/scene_sounds.hpp"

#include <string>

#include "engine/audio/audio_mixer.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "game/audio/background_music.hpp"
#include "game/audio/background_music_volume.hpp"
#include "game/audio/click_sounds.hpp"
#include "game/audio/effects_volume.hpp"
#include "game/audio/screen_shown_sound.hpp"
#include "game/audio/sound_controller.hpp"
#include "game/audio/sound_manager.hpp"
#include "game/audio/vehicle_sounds.hpp"
#include "game/tasks/game_tasks_controller.hpp"

namespace ringway::content {
namespace {

// Adds the named screen to those whose appearance plays `sound`. The lookup happens once, here: a
// screen the scene does not have at this moment is skipped, and one made later is not picked up.
void watch(ScreenShownSound& sound, rw::Scene& scene, std::string_view screen) {
  if (rw::GameObject* object = scene.findAny(screen)) {
    sound.Screens.push_back(object->handle());
  }
}

/// The stored music and effects levels reach the mixer as the scene starts, not only once the
/// settings dialog (whose sliders would apply them) is opened.
void applyStoredLevels(rw::Scene& scene, rw::GameObject& root) {
  rw::GameObject& levels = scene.create("StoredVolumes", &root);
  auto* audio = scene.engine().system<rw::audio::AudioSystem>();
  // With no audio system the components are still made, holding an empty mixer handle, so the
  // scene has the same objects with or without sound.
  const rw::audio::MixerHandle mixer = audio != nullptr ? audio->mixerHandle() : rw::audio::MixerHandle();
  levels.addComponent<BackgroundMusicVolume>().Mixer = mixer;
  levels.addComponent<EffectsVolume>().Mixer = mixer;
}

}  // namespace

// The name goes in without folder or extension: "music" becomes "sounds/music.wav".
std::shared_ptr<const rw::audio::AudioClip> soundClip(rw::Engine& engine, std::string_view name) {
  return rw::audio::loadClip(engine, "sounds/" + std::string(name) + ".wav");
}

void addMenuSounds(rw::Scene& scene, rw::Handle<SoundController> screenClick) {
  rw::Engine& engine = scene.engine();
  rw::GameObject& root = scene.create("SceneSounds");
  applyStoredLevels(scene, root);
  scene.create("Music", &root).addComponent<BackgroundMusic>().Clip = soundClip(engine, "music");
  auto& clicks = scene.create("ClickSounds", &root).addComponent<ClickSounds>();
  clicks.Clip = soundClip(engine, "click");
  // Stays an empty handle when the caller names no click of its own, as on the product screen.
  clicks.ScreenClick = screenClick;
}

void addPlaySounds(rw::Scene& scene) {
  rw::Engine& engine = scene.engine();
  rw::GameObject& root = scene.create("SceneSounds");
  applyStoredLevels(scene, root);
  scene.create("SoundManager", &root).addComponent<SoundManager>().ringCollectAudioClip =
      soundClip(engine, "ring");

  rw::GameObject& nitroObject = scene.create("NitroSound", &root);
  auto& nitro = nitroObject.addComponent<rw::audio::AudioSource>();
  // The source waits for the controller to start it; otherwise the nitro would be heard as the
  // level opens.
  nitro.playOnAwake = false;
  nitro.clip = soundClip(engine, "nitro");
  nitro.outputGroup = std::string(rw::audio::EffectsGroup);
  // The controller gets a handle to the source. If the object or its component is absent, the
  // source stays in the scene with no controller to start it.
  if (rw::GameObject* controllerObject = scene.findAny("GameController")) {
    if (auto* controller = controllerObject->getComponent<GameTasksController>()) {
      controller->NitroSound = nitro.handleAs<rw::audio::AudioSource>();
    }
  }

  auto& complete = scene.create("CompleteSound", &root).addComponent<ScreenShownSound>();
  complete.Clip = soundClip(engine, "complete");
  watch(complete, scene, "GameCompleteScreen");
  auto& failed = scene.create("FailSound", &root).addComponent<ScreenShownSound>();
  failed.Clip = soundClip(engine, "fail");
  // Three ways to lose share one sound, so one component watches all three screens.
  for (const std::string_view screen : {"GameFailScreen", "TimeUpScreen", "TimesUpScreen"}) {
    watch(failed, scene, screen);
  }

  auto& vehicle = scene.create("VehicleSounds", &root).addComponent<VehicleSounds>();
  vehicle.EngineClip = soundClip(engine, "engine");
  vehicle.ScreechClip = soundClip(engine, "screech");

  scene.create("ClickSounds", &root).addComponent<ClickSounds>().Clip = soundClip(engine, "click");
}

}  // namespace ringway::content
