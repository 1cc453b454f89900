#include "game/interface/fade_in_out.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

// At the default rate of 0.5 and frames of 1/64 s the opacity moves 1/128 per frame, exactly.
class FadeInOutTest : public UiFixture {
 protected:
  void pulse(bool withGroup) {
    build([&](rw::Scene& s) {
      rw::GameObject& o = s.create("Pulse");
      if (withGroup) {
        group = o.addComponent<rw::ui::UIGroup>().handleAs<rw::ui::UIGroup>();
      }
      auto& f = o.addComponent<FadeInOut>();
      f.TextIn = true;  // cleared at the start: the first phase fades out
      fade = f.handleAs<FadeInOut>();
    });
  }
  rw::Handle<rw::ui::UIGroup> group;
  rw::Handle<FadeInOut> fade;
};

TEST_F(FadeInOutTest, PulsesOutThenInWithAFourSecondCycle) {
  pulse(true);
  EXPECT_FLOAT_EQ(group->alpha, 1.0F - 1.0F / 128.0F);  // the start frame already faded out
  EXPECT_TRUE(fade->TextOut);
  step(126);
  EXPECT_FLOAT_EQ(group->alpha, 1.0F / 128.0F);
  EXPECT_TRUE(fade->TextOut);
  step();  // 2 s: at 0, and the fade turns in on the same frame
  EXPECT_FLOAT_EQ(group->alpha, 0.0F);
  EXPECT_TRUE(fade->TextIn);
  EXPECT_FALSE(fade->TextOut);
  step(128);  // 4 s: at 1 it turns out, and the fade-out step follows within the same frame
  EXPECT_FLOAT_EQ(group->alpha, 1.0F - 1.0F / 128.0F);
  EXPECT_TRUE(fade->TextOut);
  EXPECT_FALSE(fade->TextIn);
}

TEST_F(FadeInOutTest, WithoutAGroupItDoesNothing) {
  pulse(false);
  step(300);
  EXPECT_TRUE(fade->TextOut);
  EXPECT_FALSE(fade->Canvas_Group);
}

}  // namespace
}  // namespace ringway::testing
