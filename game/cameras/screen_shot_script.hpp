#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A developer tool for promotional pictures, placed on a camera: F saves a numbered screenshot
/// at `resolutionX` times the screen size into the data folder's screenshot folder, P pauses or
/// resumes, I and O start and stop capturing a frame sequence at `VideoRecordingFPS` of game time,
/// and with `AllowMovement` the keys w, a, s, d fly the camera, the pointer turns it and the
/// scroll axis dollies it. Keys act on release. Numbering continues from "ImageName".
///
/// Sequence capture freezes the game (time scale 0) for each saved frame. The picture is drawn at
/// the end of that same frame, so the tool lets time run again as soon as it has asked for it
/// (unless P paused the game): the sequence goes on, and O (read in the physics step) can stop it.
/// Flying uses real time, so the camera also moves while the game is paused.
class ScreenShotScript : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ScreenShotScript";
  static void describe(rw::TypeBuilder<ScreenShotScript>& type);
  /// The data folder's subfolder the pictures go to.
  static constexpr std::string_view FolderName = "screenshots";

  enum class RotationAxes : std::uint8_t { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

  std::string ImagePrefix = "Image ";
  int imageName = 0;
  int resolutionX = 4;
  float CurrentTime = 0.0F;
  bool TakingScreenShots = false;
  float VideoRecordingFPS = 12.0F;
  bool StartRecording = false;
  bool inScreenShot = false;
  bool paused = false;
  bool AllowMovement = false;
  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15.0F;
  float sensitivityY = 15.0F;
  float minimumX = -360.0F;
  float maximumX = 360.0F;
  float minimumY = -60.0F;
  float maximumY = 60.0F;
  float rotationY = 0.0F;
  float MoveSpeed = 20.0F;
  float ZoomAmount = 0.0F;
  float MaxZoom = 1e8F;
  float ZoomSpeed = 10.0F;
  /// Applied to the platform's cursor lock every physics step.
  bool LockCurser = false;

  /// Where the path of the last saved picture is shown to the player; optional.
  rw::Handle<rw::ui::Text> SavedPathText;
  void TakeScreenShot();
  /// Where picture number `number` is saved.
  [[nodiscard]] std::filesystem::path pictureFile(int number) const;
  /// The first number after `after` whose picture file does not exist yet.
  [[nodiscard]] int nextFreeNumber(int after) const;

  void start() override;
  void fixedUpdate() override;
  void update() override;

 private:
  void moveCamera();
};

}  // namespace ringway
