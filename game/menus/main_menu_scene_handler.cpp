/*
 * Turns button presses of the main menu into panel switches, stored settings and scene loads. The
 * preference store is the shared state: `start` brings the volume, the sound icon and the scheme
 * highlight in line with it, `update` copies the coin balance from it, and the setting operations
 * write to it before they refresh what is on screen. Panels are switched one by one with
 * `setActive`, so each operation touches just the objects it names and leaves the rest as they
 * were.
 */
#include "game/menus/main_menu_scene_handler.hpp"

#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "game/shell/static_calls.hpp"
#include "game/shell/zolt_application.hpp"
#include "vehicle/control_settings.hpp"

namespace ringway {

// The quoted names are separate from the C++ names: renaming a method leaves its registered name
// unchanged, and an operation missing from this list is not registered here.
void MainMenuSceneHandler::describe(rw::TypeBuilder<MainMenuSceneHandler>& type) {
  type.op("GameControls", &MainMenuSceneHandler::GameControls)
      .op("enableGO", &MainMenuSceneHandler::enableGO)
      .op("disableGO", &MainMenuSceneHandler::disableGO)
      .op("GarageButtonPressed", &MainMenuSceneHandler::GarageButtonPressed)
      .op("UpdatesButtonPressed", &MainMenuSceneHandler::UpdatesButtonPressed)
      .op("CustomizeButtonPressed", &MainMenuSceneHandler::CustomizeButtonPressed)
      .op("CompanyProfileButtonPressed", &MainMenuSceneHandler::CompanyProfileButtonPressed)
      .op("ProfileBtnClicked", &MainMenuSceneHandler::ProfileBtnClicked)
      .op("SettingsBtnClicked", &MainMenuSceneHandler::SettingsBtnClicked)
      .op("PlayBtnPressed", &MainMenuSceneHandler::PlayBtnPressed)
      .op("BackToMainMenu", &MainMenuSceneHandler::BackToMainMenu)
      .op("SettingsBtnPressed", &MainMenuSceneHandler::SettingsBtnPressed)
      .op("closeSettings", &MainMenuSceneHandler::closeSettings)
      .op("UI_Controls", &MainMenuSceneHandler::UI_Controls)
      .op("SteeringControls", &MainMenuSceneHandler::SteeringControls)
      .op("AccelerometerControls", &MainMenuSceneHandler::AccelerometerControls)
      .op("SoundSettings", &MainMenuSceneHandler::SoundSettings)
      .op("BackToVehicleSelection", &MainMenuSceneHandler::BackToVehicleSelection)
      .op("SelectLevel", &MainMenuSceneHandler::SelectLevel)
      .op("WatchVideoAd", &MainMenuSceneHandler::WatchVideoAd);
}

void MainMenuSceneHandler::start() {
  // The listener volume is global to the run; applying it here makes a muted game silent again
  // from the moment the menu is back, before anything plays.
  const bool muted = engine().prefs().getInt(keys::SoundOFF) != 0;
  setListenerVolume(muted ? 0.0F : 1.0F);
  showSoundImage(!muted);
  // Without a carousel in the scene `VC` is not assigned, which is why `CustomizeButtonPressed`
  // checks it before use.
  if (auto* carousel = findInScene<VehiclesController>(gameObject().scene())) {
    VC = carousel->handleAs<VehiclesController>();
  }
  GameControls();
}

// The balance is read on every update, so coins earned or spent elsewhere show up without any
// notification. The string is built once and shared by the three texts, and a text that is not set
// is skipped.
void MainMenuSceneHandler::update() {
  const std::string coins = std::to_string(engine().prefs().getInt(keys::TotalCoins));
  for (const auto* text : {&TotalCoinsText, &TotalCoinsTextInVS, &TotalCoinsTextInLS}) {
    if (rw::ui::Text* t = text->get()) {
      t->text = coins;
    }
  }
}

// Reads the choice back from the preferences, so a caller that changes the scheme must store it
// first. With 1 stored, the first child of button 1 is switched on and those of the other buttons
// off; a number that matches no button switches all the highlights off.
void MainMenuSceneHandler::GameControls() {
  const int chosen = engine().prefs().getInt(keys::Controls);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    rw::GameObject* button = controls[i].get();
    // A skipped button still takes up its index, so a gap in the list does not shift the schemes
    // of the buttons after it.
    if (button == nullptr || button->children().empty()) {
      continue;
    }
    setActive(button->children().front(), static_cast<int>(i) == chosen);
  }
}

void MainMenuSceneHandler::enableGO() {
  setActive(menuToEnable, true);
}

void MainMenuSceneHandler::disableGO() {
  setActive(menuToEnable, false);
}

void MainMenuSceneHandler::GarageButtonPressed() {
  setActive(MainMenu, false);
  setActive(BlackOut, true);
  setActive(CarPerformance, true);
  setActive(VehicleSelectionObjs, true);
}

void MainMenuSceneHandler::UpdatesButtonPressed() {
  setActive(MainMenu, false);
  setActive(BlackOut, true);
}

// Customizing reuses the garage carousel with its select and arrow buttons hidden, so the vehicle
// cannot be changed through them meanwhile. The menu camera goes off here and comes back on in
// `BackToMainMenu`.
void MainMenuSceneHandler::CustomizeButtonPressed() {
  setActive(MainMenu, false);
  setActive(BlackOut, true);
  setActive(CarPerformance, false);
  setActive(MM_Cam, false);
  if (VehiclesController* carousel = VC.get()) {
    setActive(carousel->SelectButton, false);
    setActive(carousel->NextBtn, false);
    setActive(carousel->PrevBtn, false);
    setActive(carousel->VehiclePersonalizeMenu_Customize, true);
  }
}

void MainMenuSceneHandler::CompanyProfileButtonPressed() {
  setActive(CompanyProfile, true);
}

// This and `SettingsBtnClicked` are mirror images that keep exactly one of the two panels showing;
// a change to one needs the same change in the other.
void MainMenuSceneHandler::ProfileBtnClicked() {
  setActive(AllSettings, false);
  setActive(AllProfile, true);
}

void MainMenuSceneHandler::SettingsBtnClicked() {
  setActive(AllSettings, true);
  setActive(AllProfile, false);
}

void MainMenuSceneHandler::PlayBtnPressed() {
  playClick(sounds);
  setActive(MainMenu, false);
  setActive(BlackOut, true);
  callStatic(engine(), "AdInitializer", "ShowStartButtonPressAdd");
}

void MainMenuSceneHandler::BackToMainMenu() {
  playClick(sounds);
  setActive(MainMenu, true);
  setActive(LevelSelection, false);
  setActive(BlackOut, true);
  setActive(MM_Cam, true);
}

void MainMenuSceneHandler::SettingsBtnPressed() {
  playClick(sounds);
  setActive(BlackOut, true);
  setActive(SettingsDialog, true);
}

void MainMenuSceneHandler::closeSettings() {
  playClick(sounds);
  setActive(SettingsDialog, false);
}

namespace {

// Writes the kit's two flags and its control type together, because they describe one choice and
// must agree. `scheme` has to be the position of the matching button in `controls`, since
// `GameControls` compares it with that index.
void applyScheme(rw::Engine& engine, bool accelerometer, bool steeringWheel,
                 rw::vehicle::MobileControlType type, int scheme) {
  rw::vehicle::ControlSettings kit(engine.prefs(), engine.log());
  kit.setUseAccelerometer(accelerometer);
  kit.setUseSteeringWheel(steeringWheel);
  kit.setMobileControlType(type);
  engine.prefs().setInt(keys::Controls, scheme);
}

}  // namespace

void MainMenuSceneHandler::UI_Controls() {
  playClick(sounds);
  applyScheme(engine(), false, false, rw::vehicle::MobileControlType::TouchScreen, 0);
  // Has to come after `applyScheme`, which stores the number that the highlight is taken from.
  GameControls();
}

void MainMenuSceneHandler::SteeringControls() {
  playClick(sounds);
  applyScheme(engine(), false, true, rw::vehicle::MobileControlType::SteeringWheel, 1);
  GameControls();
}

void MainMenuSceneHandler::AccelerometerControls() {
  playClick(sounds);
  applyScheme(engine(), true, false, rw::vehicle::MobileControlType::Gyro, 2);
  GameControls();
}

// Flips the stored flag, in which nonzero means muted. From 0 it stores 1, sets the volume to 0
// and shows the off picture; a second press undoes all three. Flag, volume and picture must change
// together, as `start` rebuilds the last two from the first.
void MainMenuSceneHandler::SoundSettings() {
  playClick(sounds);
  rw::PreferenceStore& prefs = engine().prefs();
  if (prefs.getInt(keys::SoundOFF) != 0) {
    prefs.setInt(keys::SoundOFF, 0);
    setListenerVolume(1.0F);
    showSoundImage(true);
  } else {
    prefs.setInt(keys::SoundOFF, 1);
    setListenerVolume(0.0F);
    showSoundImage(false);
  }
}

void MainMenuSceneHandler::BackToVehicleSelection() {
  playClick(sounds);
  setActive(BlackOut, true);
}

// Stores `i` under `SelectedState` and leaves `SelectedLevel` alone; `QuickPlay` writes that key
// itself before it calls this. The preference is set ahead of the load so that it is in place when
// the new scene starts.
void MainMenuSceneHandler::SelectLevel(int i) {
  engine().prefs().setInt(keys::SelectedState, i);
  ZOLTApplication::LoadLevel(engine(), scenes::GamePlay);
}

void MainMenuSceneHandler::WatchVideoAd() {
  callStatic(engine(), "AdInitializer", "ShowUnityAdIncentivizedGetCoins");
}

// Without an audio system this does nothing, while the stored flag still keeps the player's
// choice.
void MainMenuSceneHandler::setListenerVolume(float volume) {
  if (auto* audio = engine().system<rw::audio::AudioSystem>()) {
    audio->setListenerVolume(volume);
  }
}

// `on` means audible, the opposite sense of the stored `SoundOFF` flag, hence the negation in
// `start`.
void MainMenuSceneHandler::showSoundImage(bool on) {
  if (rw::ui::Image* image = Sound.get()) {
    image->sprite = on ? SoundOn : SoundOff;
  }
}

}  // namespace ringway
