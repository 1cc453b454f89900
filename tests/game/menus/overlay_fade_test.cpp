/*
 * Shows an overlay twice and follows its fade, to check that each activation starts at full
 * opacity and ends with the object inactive.
 */
#include "game/menus/overlay_fade.hpp"

#include <gtest/gtest.h>

#include "game/menus/black_out.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class OverlayFadeTest : public testing::EngineFixture {};

TEST_F(OverlayFadeTest, EachShowingFadesOutAndHidesTheOverlayAlsoWhilePaused) {
  rw::ObjectHandle overlay;
  loadScene("Menu", [&](rw::Scene& s) {
    rw::GameObject& o = s.create("BlackOut");
    o.addComponent<rw::ui::UIGroup>();
    o.addComponent<BlackOut>();
    o.addComponent<OverlayFade>();
    o.setActive(false);
    overlay = o.handle();
  });
  // Scaled time hardly moves at this rate, so the fade has to use real time: 10 frames are 0.17 s,
  // and 25 are 0.42 s.
  engine().setTimeScale(0.01F);
  for (int showing = 0; showing < 2; ++showing) {
    overlay->setActive(true);
    EXPECT_FLOAT_EQ(overlay->getComponent<rw::ui::UIGroup>()->alpha, 1.0F);
    frames(10);
    ASSERT_TRUE(overlay->activeSelf());
    EXPECT_LT(overlay->getComponent<rw::ui::UIGroup>()->alpha, 1.0F);
    frames(15);
    EXPECT_FALSE(overlay->activeSelf()) << "hidden after 0.35 s of real time";
  }
}

}  // namespace
}  // namespace ringway
