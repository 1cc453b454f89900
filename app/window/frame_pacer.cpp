/*
 * Measures frame times and sleeps off the unused part of a frame. Both methods share frameStart_,
 * so wait belongs after nextFrame within the same frame.
 */
#include "app/window/frame_pacer.hpp"

#include <algorithm>
#include <thread>

namespace ringway::window {

float FramePacer::nextFrame() {
  const Clock::time_point now = Clock::now();
  float seconds = 1.0F / 60.0F;
  if (started_) {
    seconds = std::chrono::duration<float>(now - frameStart_).count();
  }
  started_ = true;
  frameStart_ = now;
  return std::clamp(seconds, 0.0F, 0.25F);
}

void FramePacer::wait(int vSyncCount, int targetFps) {
  if (vSyncCount > 0 || targetFps <= 0) {
    return;
  }
  // At 50 frames per second the period is 20 ms from the frame's start: after 15 ms of work it
  // sleeps about 5, after 25 not at all.
  const auto period =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetFps));
  std::this_thread::sleep_until(frameStart_ + period);
}

}  // namespace ringway::window
