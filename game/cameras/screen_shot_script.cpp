/*
 * Saves numbered pictures on a key or in a timed sequence, and flies the camera. fixedUpdate turns
 * the recording request into TakingScreenShots; update then counts game time, freezes it when a
 * picture is due and queues TakeScreenShot, which picks a free number, asks the render device for
 * the file and lets time run again. The paused flag is what keeps a picture from ending a pause.
 * The last number used is kept in the preferences, so start must read it before the first picture.
 */
#include "game/cameras/screen_shot_script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/render_device.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

/// A float as the game's log lines show it: the shortest text that reads back the same.
std::string decimal(float value) {
  char buffer[32];
  // to_chars writes no terminator, so the end pointer gives the length; 0.1F becomes "0.1".
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

}  // namespace

void ScreenShotScript::describe(rw::TypeBuilder<ScreenShotScript>& type) {
  type.op("TakeScreenShot", &ScreenShotScript::TakeScreenShot);
}

std::filesystem::path ScreenShotScript::pictureFile(int number) const {
  return engine().platform().dataFolder() / FolderName / (ImagePrefix + std::to_string(number) + ".png");
}

int ScreenShotScript::nextFreeNumber(int after) const {
  // A picture is never written over another: numbers whose file exists (an earlier run, a
  // store that was reset) are passed over.
  int number = after + 1;
  std::error_code probe;
  // With after at 4 and pictures 5 and 6 on disk, the result is 7. If the file check fails it
  // reports false, so that number is taken as free and the loop ends.
  while (number < std::numeric_limits<int>::max() && std::filesystem::exists(pictureFile(number), probe)) {
    ++number;
  }
  return number;
}

void ScreenShotScript::start() {
  imageName = engine().prefs().getInt(keys::ImageName);
}

void ScreenShotScript::TakeScreenShot() {
  inScreenShot = true;
  rw::Log& log = engine().log();
  log.info("Taking Screen Shot");
  // The file appears only after drawing, so a second request in the same frame gets its own number
  // from the advanced imageName, not from the disk check.
  imageName = nextFreeNumber(imageName);
  engine().prefs().setInt(keys::ImageName, imageName);
  log.info("Capturing Screen Shot");
  if (rw::render::RenderDevice* device = rw::render::renderDevice(engine())) {
    // Saved once this frame is drawn, so the picture shows the frame it was asked in.
    const std::filesystem::path file = pictureFile(imageName);
    device->requestScreenshot(file, std::max(resolutionX, 1));
    log.info("Screen Shot saved to " + file.string());
    if (rw::ui::Text* shown = SavedPathText.get()) {
      shown->text = "Saved " + file.string();
    }
  } else {
    log.warning("No picture saved: this run draws nothing");
  }
  log.info("Done Screen Shot Capture");
  if (TakingScreenShots && !paused) {
    // The picture is drawn at the end of this very frame, before the game moves on: time that
    // the sequence froze for it can run again at once.
    engine().setTimeScale(1.0F);
  }
}

void ScreenShotScript::fixedUpdate() {
  engine().platform().setCursorLocked(LockCurser);
  const rw::Input& input = engine().input();
  if (input.keyUp(rw::Key::F)) {
    TakeScreenShot();
  }
  if (input.keyUp(rw::Key::I)) {
    StartRecording = true;
  }
  if (input.keyUp(rw::Key::O)) {
    StartRecording = false;
    // Drops a capture that update has queued. Time may be frozen for it, and the branch below sets
    // it running again in this same step.
    cancelInvoke(&ScreenShotScript::TakeScreenShot);
  }
  if (StartRecording) {
    TakingScreenShots = true;
  } else {
    TakingScreenShots = false;
    engine().setTimeScale(1.0F);
  }
}

void ScreenShotScript::update() {
  if (AllowMovement) {
    moveCamera();
  }
  const rw::Input& input = engine().input();
  rw::Log& log = engine().log();
  if (input.keyUp(rw::Key::F)) {
    TakeScreenShot();
  }
  if (input.keyUp(rw::Key::P)) {
    if (paused) {
      paused = false;
      engine().setTimeScale(1.0F);
      log.info("Resume");
    } else {
      log.info("Pause");
      paused = true;
      engine().setTimeScale(0.0F);
    }
  }
  if (TakingScreenShots) {
    CurrentTime += engine().time().deltaTime;
    log.info("Current time" + decimal(CurrentTime));
    // The rate check also prevents a division by zero. At 12 pictures per second the gap is 0.083
    // seconds; with frames of 0.02 seconds the fifth one, at 0.1, triggers, and the excess is
    // dropped by the reset.
    if (VideoRecordingFPS > 0.0F && CurrentTime > 1.0F / VideoRecordingFPS) {
      CurrentTime = 0.0F;
      engine().setTimeScale(0.0F);
      invoke(&ScreenShotScript::TakeScreenShot, 0.0F);
    }
  }
  if (inScreenShot) {
    log.info("Out of Screen Shot");
    inScreenShot = false;
  }
}

void ScreenShotScript::moveCamera() {
  const rw::Input& input = engine().input();
  rw::Transform& t = transform();
  const float step = MoveSpeed * engine().time().unscaledDeltaTime;
  glm::vec3 move{0.0F};
  if (input.key(rw::Key::W)) {
    move += glm::vec3(0.0F, 0.0F, 1.0F);
  }
  if (input.key(rw::Key::S)) {
    move -= glm::vec3(0.0F, 0.0F, 1.0F);
  }
  if (input.key(rw::Key::A)) {
    move -= glm::vec3(1.0F, 0.0F, 0.0F);
  }
  if (input.key(rw::Key::D)) {
    move += glm::vec3(1.0F, 0.0F, 0.0F);
  }
  // The rotation turns the keys' direction into the camera's own axes. The direction is not
  // normalized: W and D together move about 1.41 times as fast as one key.
  t.setPosition(t.position() + t.rotation() * (move * step));

  const float mouseX = input.axis("Mouse X");
  const float mouseY = input.axis("Mouse Y");
  switch (axes) {
    case RotationAxes::MouseX:
      t.localRotation = t.localRotation * rw::Transform::fromEuler({0.0F, mouseX * sensitivityX, 0.0F});
      break;
    case RotationAxes::MouseXAndY: {
      // Pitch is accumulated in rotationY so that it can be limited: 55 plus 15 is held at 60 and
      // applied as -60. Yaw has no limit, and roll is reset to 0.
      rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
      const float yaw = t.localEulerAngles().y + mouseX * sensitivityX;
      t.setLocalEulerAngles({-rotationY, yaw, 0.0F});
      break;
    }
    case RotationAxes::MouseY:
      rotationY = std::clamp(rotationY + mouseY * sensitivityY, minimumY, maximumY);
      t.setLocalEulerAngles({-rotationY, t.localEulerAngles().y, 0.0F});
      break;
  }

  const float scroll = input.axis("Mouse ScrollWheel");
  engine().log().info("Zoom Value " + decimal(scroll));
  if (scroll != 0.0F) {
    ZoomAmount = std::clamp(ZoomAmount + scroll, -MaxZoom, MaxZoom);
    // ZoomAmount already includes this scroll, so the move is cut to the travel left before
    // MaxZoom. A scroll of 0.1 at ZoomSpeed 10 moves 1 unit, and copysign restores the direction.
    const float distance = std::min(std::abs(scroll), MaxZoom - std::abs(ZoomAmount)) * ZoomSpeed;
    t.setPosition(t.position() + t.forward() * std::copysign(distance, scroll));
  }
}

}  // namespace ringway
