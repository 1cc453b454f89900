#include "game/interface/start_game.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class StartGameTest : public UiFixture {
 protected:
  StartGameTest() {
    build([this](rw::Scene& s) {
      rw::GameObject& o = s.create("Countdown");
      text = o.addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
      rw::GameObject& controls = s.create("Controls");
      controls.setActive(false);
      rw::GameObject& banner = s.create("Banner");
      auto& start = o.addComponent<StartGame>();
      start.startText = text;
      // Unset entries, as a scene may leave them, are skipped.
      start.EnableAfterCountdown = {controls.handle(), rw::ObjectHandle()};
      start.DisableAfterCountdown = {banner.handle(), rw::ObjectHandle()};
      countdown = start.handleAs<StartGame>();
      this->controls = controls.handle();
      this->banner = banner.handle();
    });
  }
  rw::Handle<rw::ui::Text> text;
  rw::Handle<StartGame> countdown;
  rw::ObjectHandle controls;
  rw::ObjectHandle banner;
};

TEST_F(StartGameTest, CountsThreeTwoOneGoAtHalfAUnitPerSecond) {
  // One entry per frame from the start: how long each display lasts, in frames of 1/64 s.
  std::vector<std::pair<std::string, int>> runs{{text->text, 1}};
  while (countdown->timeLeft >= 0.0F) {
    step();
    if (countdown->timeLeft < 0.0F) {
      break;
    }
    if (runs.back().first == text->text) {
      ++runs.back().second;
    } else {
      runs.emplace_back(text->text, 1);
    }
  }
  ASSERT_EQ(runs.size(), 4U);
  EXPECT_EQ(runs[0], (std::pair<std::string, int>{"3", 64}));   // 3.0 down to 2.5: 1 s
  EXPECT_EQ(runs[1], (std::pair<std::string, int>{"2", 128}));  // 2.5 to 1.5: 2 s
  EXPECT_EQ(runs[2], (std::pair<std::string, int>{"1", 64}));   // 1.5 to 1: 1 s
  EXPECT_EQ(runs[3].first, "GO");
  EXPECT_EQ(runs[3].second, 128);  // 1 down to 0: 2 s; the frame below 0 switches the objects
  EXPECT_TRUE(controls->activeSelf());
  EXPECT_FALSE(banner->activeSelf());
}

TEST_F(StartGameTest, GoShowsOnTheFrameTheTimeDropsBelowOne) {
  countdown->timeLeft = 1.0F + 1.0F / 128.0F;  // one frame takes 1/128 off
  step();
  EXPECT_EQ(text->text, "1");
  step();
  EXPECT_EQ(text->text, "GO");
}

TEST_F(StartGameTest, KeepsSwitchingTheObjectsOnEveryFrameAfterTheEnd) {
  countdown->timeLeft = -0.5F;
  step();
  EXPECT_FALSE(banner->activeSelf());
  banner->setActive(true);
  controls->setActive(false);
  step();
  EXPECT_FALSE(banner->activeSelf());
  EXPECT_TRUE(controls->activeSelf());
}

}  // namespace
}  // namespace ringway::testing
