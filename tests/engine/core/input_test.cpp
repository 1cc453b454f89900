/*
 * Drives an rw::Input by hand: a test queues platform events such as presses, motion or touches,
 * calls beginFrame(), then checks what the queries report for that frame. Queued events stay
 * invisible until beginFrame(), so the order of queue, begin and query matters. Edges such as
 * keyDown, and the mouse and scroll axes, last one frame, while held keys and the pointer position
 * persist. Acceleration is the exception and reads back without a frame. The two KeyNameTest tests
 * need no Input and check the mapping between keys and their names in both directions.
 */
#include "engine/core/input.hpp"

#include <gmock/gmock.h>

#include <set>

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// The state of key A in one frame, as "down held up" with absent parts left out.
std::string stateOfA(const rw::Input& input) {
  std::string s;
  s += input.keyDown(rw::Key::A) ? "down " : "";
  s += input.key(rw::Key::A) ? "held " : "";
  s += input.keyUp(rw::Key::A) ? "up " : "";
  // Every part ends in a space, so "down held " loses its last character. The empty case has to be
  // answered first, because size() - 1 would wrap around on an empty string.
  return s.empty() ? "-" : s.substr(0, s.size() - 1);
}

// `actions` and `states` pair up by index, so both need the same length. An empty action string is
// a frame without new events.
struct KeyCase {
  const char* name;
  std::vector<std::string> actions;  // what the platform queues before each frame
  std::vector<std::string> states;   // key A during that frame
};

class KeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyTest, KeyStateFollowsQueuedEvents) {
  const KeyCase& c = GetParam();
  rw::Input input;
  std::vector<std::string> states;
  // One string is one frame and one letter is one event, so "pr" queues a press and a release
  // ahead of a single beginFrame().
  for (const std::string& actions : c.actions) {
    for (char action : actions) {
      switch (action) {
        case 't':
          input.tapKey(rw::Key::A);
          break;
        case 'p':
          input.pressKey(rw::Key::A);
          break;
        case 'r':
          input.releaseKey(rw::Key::A);
          break;
        default:
          break;
      }
    }
    input.beginFrame();
    states.push_back(stateOfA(input));
  }
  EXPECT_THAT(states, ElementsAreArray(c.states));
}

// A tap is spread over two frames, down first and up in the next, while a press and release queued
// together give "down up" with no held part. Pressing a held key again gives no second down, and
// releasing a key that is already up reports nothing.
INSTANTIATE_TEST_SUITE_P(
    Sequences, KeyTest,
    ::testing::Values(KeyCase{"tap", {"t", "", ""}, {"down held", "up", "-"}},
                      KeyCase{"press_hold_release", {"p", "", "r", ""}, {"down held", "held", "up", "-"}},
                      KeyCase{"press_and_release_in_one_frame", {"pr", ""}, {"down up", "-"}},
                      KeyCase{"press_while_held", {"p", "p", "r"}, {"down held", "held", "up"}},
                      KeyCase{"release_while_up", {"r", ""}, {"-", "-"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InputTest, EscapeIsTheBackKey) {
  rw::Input input;
  input.tapKey(rw::Key::Escape);
  input.beginFrame();
  EXPECT_TRUE(input.backPressed());
  // This frame carries the release half of the tap, so backPressed() has to follow the press
  // alone.
  input.beginFrame();
  EXPECT_FALSE(input.backPressed());
}

TEST(InputTest, MouseAxesHoldForOneFrame) {
  rw::Input input;
  // Motion queued between two frames adds up: 3 + 1 gives 4 for X, and -2 + 0 gives -2 for Y.
  // These values are exact in a float, so they can be compared with ==.
  input.addMouseMotion(3.0F, -2.0F);
  input.addMouseMotion(1.0F, 0.0F);
  input.addScroll(0.5F);
  input.beginFrame();
  EXPECT_EQ(input.axis("Mouse X"), 4.0F);
  EXPECT_EQ(input.axis("Mouse Y"), -2.0F);
  EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.5F);
  // Without new motion the axes fall back to zero instead of keeping their last value. An unknown
  // axis name also reads as zero, not as an error.
  input.beginFrame();
  EXPECT_EQ(input.axis("Mouse X"), 0.0F);
  EXPECT_EQ(input.axis("Mouse Y"), 0.0F);
  EXPECT_EQ(input.axis("Mouse ScrollWheel"), 0.0F);
  EXPECT_EQ(input.axis("No Such Axis"), 0.0F);
}

TEST(InputTest, ArrowKeysDriveTheHorizontalAndVerticalAxes) {
  rw::Input input;
  input.pressKey(rw::Key::Left);
  input.pressKey(rw::Key::Up);
  input.beginFrame();
  // Left is the negative end of its axis and Up the positive end of the other. Both reach full
  // value in the first frame, with no ramp.
  EXPECT_EQ(input.axis("Horizontal"), -1.0F);
  EXPECT_EQ(input.axis("Vertical"), 1.0F);
}

TEST(InputTest, MouseButtonsAndPositionApplyAtTheNextFrame) {
  rw::Input input;
  input.pressMouse(0);
  input.setMousePosition({10.0F, 20.0F});
  input.pressMouse(7);  // no such button: ignored
  // The press is still only queued here; it shows after the next beginFrame().
  EXPECT_FALSE(input.mouseButton(0));
  input.beginFrame();
  EXPECT_TRUE(input.mouseButtonDown(0));
  EXPECT_TRUE(input.mouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(10.0F, 20.0F));
  EXPECT_FALSE(input.mouseButton(7));
  input.releaseMouse(0);
  // In the release frame the up edge is reported and the held state is already gone.
  input.beginFrame();
  EXPECT_FALSE(input.mouseButtonDown(0));
  EXPECT_TRUE(input.mouseButtonUp(0));
  EXPECT_FALSE(input.mouseButton(0));
  EXPECT_EQ(input.mousePosition(), glm::vec2(10.0F, 20.0F)) << "the pointer stays where it was";
}

TEST(InputTest, TouchGoesThroughItsPhasesAndLeavesAfterEnding) {
  rw::Input input;
  input.touchAt({10.0F, 20.0F});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1U);
  EXPECT_EQ(input.touches()[0].phase, rw::TouchPhase::Began);
  EXPECT_EQ(input.touches()[0].position, glm::vec2(10.0F, 20.0F));
  // No touch event was queued for this frame, so the touch stays in the list but its phase changes
  // from Began to Stationary.
  input.beginFrame();
  EXPECT_EQ(input.touches()[0].phase, rw::TouchPhase::Stationary);
  input.touchAt({15.0F, 18.0F});
  input.beginFrame();
  EXPECT_EQ(input.touches()[0].phase, rw::TouchPhase::Moved);
  // The delta is measured from the previous position: 15 - 10 = 5 and 18 - 20 = -2.
  EXPECT_EQ(input.touches()[0].deltaPosition, glm::vec2(5.0F, -2.0F));
  input.touchEnd();
  input.beginFrame();
  // An ended touch stays listed for one more frame so that readers can see the Ended phase; the
  // following beginFrame() removes it.
  ASSERT_EQ(input.touchCount(), 1U);
  EXPECT_EQ(input.touches()[0].phase, rw::TouchPhase::Ended);
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0U);
}

TEST(InputTest, TouchThatBeginsAndEndsBetweenTwoFramesIsStillSeenBeginning) {
  rw::Input input;
  input.touchAt({10.0F, 20.0F});
  input.touchEnd();
  std::vector<rw::TouchPhase> phases;
  // The end is held back a frame so that Began is not lost. The third frame proves that nothing
  // follows Ended.
  for (int frame = 0; frame < 3; ++frame) {
    input.beginFrame();
    for (const rw::Touch& t : input.touches()) {
      phases.push_back(t.phase);
    }
  }
  EXPECT_THAT(phases, ElementsAre(rw::TouchPhase::Began, rw::TouchPhase::Ended));
}

TEST(InputTest, AccelerationDefaultsToLyingFlatAndIsSetDirectly) {
  rw::Input input;
  EXPECT_EQ(input.acceleration(), glm::vec3(0.0F, 0.0F, -1.0F));
  // No beginFrame() is needed here, since the setter changes the reported value directly.
  input.setAcceleration({0.5F, 0.0F, -0.5F});
  EXPECT_EQ(input.acceleration(), glm::vec3(0.5F, 0.0F, -0.5F));
}

TEST(KeyNameTest, EveryKeyHasAUniqueNameThatReadsBack) {
  std::set<std::string_view> names;
  // Casting each index to a key relies on the enum being contiguous from zero with Count last. A
  // duplicate name makes insert() return false in `second`. The set holds views, so the names must
  // outlive the iteration that fetched them.
  for (std::size_t i = 0; i < static_cast<std::size_t>(rw::Key::Count); ++i) {
    const auto key = static_cast<rw::Key>(i);
    const std::string_view name = rw::keyName(key);
    EXPECT_FALSE(name.empty()) << i;
    EXPECT_TRUE(names.insert(name).second) << name;
    EXPECT_EQ(rw::keyFromName(name), key) << name;
  }
}

TEST(KeyNameTest, ScenarioKeyNamesAreKnown) {
  std::vector<std::string> expected = {"escape", "up", "down", "left", "right", "space", "left-alt"};
  for (char c = 'a'; c <= 'z'; ++c) {
    // The arguments are a count and a character, which builds a one-letter string.
    expected.emplace_back(1, c);
  }
  for (char c = '0'; c <= '9'; ++c) {
    expected.emplace_back(1, c);
  }
  for (int f = 1; f <= 12; ++f) {
    expected.push_back("f" + std::to_string(f));
  }
  for (const std::string& name : expected) {
    const auto key = rw::keyFromName(name);
    ASSERT_TRUE(key.has_value()) << name;
    EXPECT_EQ(rw::keyName(*key), name);
  }
  EXPECT_EQ(rw::keyFromName("a").value(), rw::Key::A);
  EXPECT_EQ(rw::keyFromName("7").value(), rw::Key::Num7);
  EXPECT_EQ(rw::keyFromName("f12").value(), rw::Key::F12);
  // Lookup is exact: "escape" is known but "Escape" is not, and "left-alt" needs its hyphen.
  for (const char* unknown : {"", "Escape", "f13", "left alt", "aa"}) {
    EXPECT_EQ(rw::keyFromName(unknown), std::nullopt) << unknown;
  }
}

}  // namespace
}  // namespace ringway::testing
