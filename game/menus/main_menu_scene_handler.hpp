#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class SoundController;
class VehiclesController;

/// The main menu's panel switching, its control-scheme and sound settings, and its coin texts.
/// The control schemes write the vehicle kit's own settings, which then hold for the whole run;
/// "Controls" only remembers which scheme button to highlight.
class MainMenuSceneHandler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MainMenuSceneHandler";
  static void describe(rw::TypeBuilder<MainMenuSceneHandler>& type);

  rw::ObjectHandle menuToEnable;
  rw::Handle<SoundController> sounds;
  /// The garage carousel, found in the scene at start.
  rw::Handle<VehiclesController> VC;
  rw::ObjectHandle CompanyProfile;
  rw::ObjectHandle MainMenu;
  rw::ObjectHandle LevelSelection;
  rw::ObjectHandle SettingsDialog;
  rw::ObjectHandle CarPerformance;
  rw::ObjectHandle AllSettings;
  rw::ObjectHandle AllProfile;
  rw::Handle<rw::ui::Image> Sound;
  std::string SoundOn;
  std::string SoundOff;
  rw::ObjectHandle BlackOut;
  rw::ObjectHandle VehicleSelectionObjs;
  rw::Handle<rw::ui::Text> TotalCoinsText;
  rw::Handle<rw::ui::Text> TotalCoinsTextInVS;
  rw::Handle<rw::ui::Text> TotalCoinsTextInLS;
  rw::ObjectHandle MM_Cam;
  /// The scheme buttons in scheme order (touch, wheel, tilt); child 0 of each is its highlight.
  std::vector<rw::ObjectHandle> controls;

  void start() override;
  void update() override;

  void GameControls();
  void enableGO();
  void disableGO();
  void GarageButtonPressed();
  void UpdatesButtonPressed();
  void CustomizeButtonPressed();
  void CompanyProfileButtonPressed();
  void ProfileBtnClicked();
  void SettingsBtnClicked();
  void PlayBtnPressed();
  void BackToMainMenu();
  void SettingsBtnPressed();
  void closeSettings();
  void UI_Controls();
  void SteeringControls();
  void AccelerometerControls();
  void SoundSettings();
  void BackToVehicleSelection();
  void SelectLevel(int i);
  void WatchVideoAd();

 private:
  void setListenerVolume(float volume);
  void showSoundImage(bool on);
};

}  // namespace ringway
