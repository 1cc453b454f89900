#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class DragMouseOrbit;

/// The pause menu's look-around (photo) mode, on the object of its overlay's owner:
/// - `Open` hides the pause menu and the HUD, shows `overlay` (a touch area that turns the
///   camera, a back button and a hint), hands the camera from the chase view to `orbit` around
///   the player's vehicle, starting from where the camera is, and keeps the vehicle out of the
///   orbit's line of sight (`IgnoredLayer`), so that only the world pulls the camera in;
/// - `Close` (the back button, Escape, a pad's B) undoes all of that: the pause menu is back and
///   the chase camera snaps behind the vehicle again.
/// Time stays as the pause left it: the orbit turns in real time. While the mode is open the
/// scene's back handler (`backHandler`) is kept from opening the exit dialog.
class LookAroundMode : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LookAroundMode";
  static void describe(rw::TypeBuilder<LookAroundMode>& type);

  /// The layer the vehicle is on while the orbit looks around it; no line cast of the orbit sees it.
  static constexpr int IgnoredLayer = 2;

  rw::ObjectHandle overlay;
  rw::ObjectHandle pauseScreen;
  rw::ObjectHandle hud;
  /// Hidden while looking if it shows, and shown again after.
  rw::ObjectHandle objectivePanel;
  rw::Handle<DragMouseOrbit> orbit;
  rw::ObjectHandle camera;
  rw::Handle<rw::Component> backHandler;

  [[nodiscard]] bool isOpen() const { return open_; }

  void Open();
  void Close();
  void update() override;

 private:
  /// Puts the vehicle and its parts on `layer`, remembering the layers they had.
  void moveVehicleTo(rw::GameObject& vehicle);
  void restoreVehicleLayers();

  bool open_ = false;
  bool objectiveWasShown_ = false;
  /// The back handler is given back a frame after closing, when the back key's press is over.
  bool handBackPending_ = false;
  std::vector<std::pair<rw::ObjectHandle, int>> layers_;
};

}  // namespace ringway
