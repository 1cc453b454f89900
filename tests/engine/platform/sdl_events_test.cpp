/*
 * Feeds hand-built SDL events to the event translator and checks what reaches the input state, the
 * text sink and the pump result. The fixture opens one offscreen window of 200 by 100 pixels and
 * builds the translator on it, so the expected positions follow from that size. Tests that read
 * the input send their events first, then call beginFrame, then query.
 */
#include "engine/platform/sdl_events.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/sdl_window.hpp"
#include "tests/support/offscreen_window.hpp"

namespace ringway::testing {
namespace {

// Text and markers go into one string, so a single comparison also checks the order of the calls.
class RecordedText final : public rw::TextInputSink {
 public:
  void type(std::string_view utf8) override { text += utf8; }
  void erase() override { text += "<erase>"; }
  void finish() override { text += "<finish>"; }
  std::string text;
};

class SdlEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window = ringway::testing::openOffscreenWindow(200, 100, error);
    // A skip in SetUp keeps the test body from running, so events may stay null here.
    if (window == nullptr) {
      GTEST_SKIP() << "no offscreen SDL window can be made here: " << error;
    }
    events = std::make_unique<rw::SdlEvents>(*window);
  }
  void send(const SDL_Event& event) { events->handle(event, input, &text, result); }

  std::unique_ptr<rw::SdlWindow> window;
  // Declared after window so that it is destroyed first and does not outlive the window it was
  // built on.
  std::unique_ptr<rw::SdlEvents> events;
  rw::Input input;
  RecordedText text;
  rw::PumpResult result;
};

TEST_F(SdlEventsTest, TheMouseCountsFromTheBottomLeftAndMovesTheAxesATenthPerPixel) {
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 30;
  motion.motion.y = 10;
  motion.motion.xrel = 20;
  motion.motion.yrel = -10;
  send(motion);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.button = SDL_BUTTON_LEFT;
  press.button.x = 30;
  press.button.y = 10;
  send(press);
  input.beginFrame();
  // SDL counts y from the top: 10 in a window 100 high becomes 90. The axes take a tenth of the
  // relative motion, so 20 gives 2.0, and -10 with its sign turned gives 1.0.
  EXPECT_EQ(input.mousePosition(), glm::vec2(30.0F, 90.0F));
  EXPECT_FLOAT_EQ(input.axis("Mouse X"), 2.0F);
  EXPECT_FLOAT_EQ(input.axis("Mouse Y"), 1.0F) << "up the screen is positive";
  EXPECT_TRUE(input.mouseButtonDown(0));
}

TEST_F(SdlEventsTest, MouseEventsMadeFromTouchesAreLeftToTheTouch) {
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  press.button.which = SDL_TOUCH_MOUSEID;
  press.button.button = SDL_BUTTON_LEFT;
  send(press);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.5F;
  finger.tfinger.y = 0.25F;
  send(finger);
  SDL_Event second = finger;
  second.tfinger.fingerId = 4;
  second.tfinger.x = 0.9F;
  send(second);
  input.beginFrame();
  EXPECT_FALSE(input.mouseButton(0));
  // The second finger goes down while the first is still held, yet one touch is counted and it is
  // the first one.
  ASSERT_EQ(input.touchCount(), 1U);
  // Finger coordinates are fractions of the window: 0.5 * 200 = 100, and 0.25 from the top is (1 -
  // 0.25) * 100 = 75 from the bottom.
  EXPECT_EQ(input.touches()[0].position, glm::vec2(100.0F, 75.0F));
}

TEST_F(SdlEventsTest, KeysGoByPositionAndEditingKeysReachTheTextEntry) {
  for (const auto scancode :
       {SDL_SCANCODE_W, SDL_SCANCODE_ESCAPE, SDL_SCANCODE_BACKSPACE, SDL_SCANCODE_RETURN}) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // The key symbol stays zero, so W can be recognised by its scancode alone.
    key.key.keysym.scancode = scancode;
    send(key);
  }
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  std::snprintf(typed.text.text, sizeof typed.text.text, "%s", "ok");
  send(typed);
  input.beginFrame();
  EXPECT_TRUE(input.key(rw::Key::W));
  EXPECT_TRUE(input.backPressed());
  EXPECT_EQ(text.text, "<erase><finish>ok");
}

TEST_F(SdlEventsTest, TheWindowClosingAndF11AreReported) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.scancode = SDL_SCANCODE_F11;
  send(f11);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  send(quit);
  EXPECT_TRUE(result.toggleFullscreen);
  EXPECT_TRUE(result.quit);
}

}  // namespace
}  // namespace ringway::testing
