/*
 * Checks how gamepad sticks, triggers and buttons turn into the keys and the tilt value that the
 * game reads. A mapper receives raw pad changes and passes key events to an input object, which
 * takes them up when a frame begins; the held helper does that before it reads a key. The mapper
 * keeps its own state between calls, so the order of the calls within a test matters.
 */
#include "engine/platform/gamepad.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace ringway::testing {
namespace {

TEST(GamepadTest, TheDeadZoneSwallowsATenthAndStretchesTheRest) {
  struct Case {
    float raw, expected;
  };
  for (const Case c :
       {Case{0.0F, 0.0F}, Case{0.099F, 0.0F}, Case{-0.099F, 0.0F}, Case{0.1F, 0.0F}, Case{0.55F, 0.5F},
        Case{-0.55F, -0.5F}, Case{1.0F, 1.0F}, Case{-1.0F, -1.0F}, Case{3.0F, 1.0F}, Case{NAN, 0.0F}}) {
    EXPECT_NEAR(rw::applyDeadZone(c.raw), c.expected, 1e-6F) << c.raw;
  }
}

/// The held state of `key` after the input has taken its queued events.
bool held(rw::Input& input, rw::Key key) {
  input.beginFrame();
  return input.key(key);
}

// The same raw 0.5, about 0.44 after the dead zone, gives no press on the way up but keeps the key
// held on the way down. Pressing and releasing have separate limits: 0.7 becomes about 0.67 and
// presses, 0.3 becomes about 0.22 and releases.
TEST(GamepadTest, StickAndTriggersHoldKeysWithoutFlickerNearTheEdge) {
  rw::Input input;
  rw::GamepadMapper pad;
  pad.axis(rw::GamepadMapper::Axis::LeftX, 0.5F, input);
  EXPECT_FALSE(held(input, rw::Key::Right)) << "0.44 after the dead zone is not yet a press";
  pad.axis(rw::GamepadMapper::Axis::LeftX, 0.7F, input);
  EXPECT_TRUE(held(input, rw::Key::Right));
  pad.axis(rw::GamepadMapper::Axis::LeftX, 0.5F, input);
  EXPECT_TRUE(held(input, rw::Key::Right)) << "held until it falls below the release point";
  pad.axis(rw::GamepadMapper::Axis::LeftX, 0.3F, input);
  EXPECT_FALSE(held(input, rw::Key::Right));
  pad.axis(rw::GamepadMapper::Axis::RightTrigger, 1.0F, input);
  EXPECT_TRUE(held(input, rw::Key::Up));
}

TEST(GamepadTest, AKeyHeldByTwoControlsStaysDownUntilBothLetGo) {
  rw::Input input;
  rw::GamepadMapper pad;
  pad.button(rw::GamepadMapper::Button::Left, true, input);
  pad.axis(rw::GamepadMapper::Axis::LeftX, -1.0F, input);
  EXPECT_TRUE(held(input, rw::Key::Left));
  // The button lets go while the stick is still fully left, so the key must stay down. Sending a
  // release for each control on its own would drop it here.
  pad.button(rw::GamepadMapper::Button::Left, false, input);
  EXPECT_TRUE(held(input, rw::Key::Left));
  // Lets go of what the stick still holds and also resets its stored position, so no tilt is left
  // over.
  pad.releaseAll(input);
  EXPECT_FALSE(held(input, rw::Key::Left));
  EXPECT_FLOAT_EQ(pad.stickX(), 0.0F);
}

TEST(GamepadTest, FaceButtonsGiveTheKeysTheKeyboardPlaysWith) {
  struct Case {
    rw::GamepadMapper::Button button;
    rw::Key key;
  };
  const Case cases[] = {{rw::GamepadMapper::Button::A, rw::Key::Return},
                        {rw::GamepadMapper::Button::X, rw::Key::Space},
                        {rw::GamepadMapper::Button::Y, rw::Key::N},
                        {rw::GamepadMapper::Button::RightShoulder, rw::Key::R},
                        {rw::GamepadMapper::Button::Start, rw::Key::Escape}};
  for (const Case& c : cases) {
    // A fresh input and mapper for every button, so that a key left down by one case cannot
    // satisfy the next.
    rw::Input input;
    rw::GamepadMapper pad;
    pad.button(c.button, true, input);
    EXPECT_TRUE(held(input, c.key)) << static_cast<int>(c.button);
    pad.button(c.button, false, input);
    EXPECT_FALSE(held(input, c.key)) << static_cast<int>(c.button);
  }
}

TEST(GamepadTest, TiltComesFromTheStickOrElseTheArrowKeys) {
  rw::Input input;
  rw::GamepadMapper pad;
  input.pressKey(rw::Key::Right);
  // The key press counts once a frame has begun. An arrow key gives half tilt, not the full range
  // of the stick.
  input.beginFrame();
  EXPECT_FLOAT_EQ(pad.tilt(input), 0.5F);
  // The right arrow is still held, so the negative result shows that a deflected stick wins over
  // the keys and is not added to them. Its value passes through the dead zone first, turning -0.55
  // into -0.5.
  pad.axis(rw::GamepadMapper::Axis::LeftX, -0.55F, input);
  EXPECT_FLOAT_EQ(pad.tilt(input), -0.5F);
}

}  // namespace
}  // namespace ringway::testing
