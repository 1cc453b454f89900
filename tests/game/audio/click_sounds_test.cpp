/*
 * Checks the scene-wide component that puts a click sound on interface controls, including ones
 * made later, and the functions that turn vehicle speed into engine pitch and screech. Controls
 * get their ButtonClickSound as frames run, so a test runs one before pressing. ScreenClick names
 * the screen's own sound, and a control keeps quiet in a frame where that has already played.
 */
#include "game/audio/click_sounds.hpp"

#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/toggle.hpp"
#include "game/audio/button_click_sound.hpp"
#include "game/audio/sound_controller.hpp"
#include "game/audio/vehicle_sound_levels.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

class ClickSoundsTest : public AudioFixture {
 protected:
  void build() {
    loadScene("S", [&](rw::Scene& s) {
      auto& own = s.create("Sounds").addComponent<SoundController>();
      own.ButtonAudioClip = clip("own", 100);
      screenClick = own.handleAs<SoundController>();
      toggle = s.create("Toggle").addComponent<rw::ui::Toggle>().handleAs<rw::ui::Toggle>();
      dropdown = s.create("Dropdown").addComponent<rw::ui::Dropdown>().handleAs<rw::ui::Dropdown>();
      auto& clicks = s.create("Clicks").addComponent<ClickSounds>();
      clicks.Clip = clip("tick", 100);
      clicks.ScreenClick = screenClick;
    });
    frames(1);
  }
  rw::Handle<SoundController> screenClick;
  rw::Handle<rw::ui::Toggle> toggle;
  rw::Handle<rw::ui::Dropdown> dropdown;
};

TEST_F(ClickSoundsTest, TogglesDropDownsAndControlsMadeLaterClickOnceThroughEffects) {
  build();
  toggle->setIsOn(true);  // on and off both click
  toggle->setIsOn(false);
  // Raises the event itself, since this drop-down was given no options to choose from.
  dropdown->onValueChanged.invoke(2);
  EXPECT_THAT(playedClips(), ElementsAre("tick", "tick", "tick"));
  EXPECT_EQ(audio().played().back().group, "Effects");

  // A dialog built after the scene started clicks from the end of the frame it appeared in.
  rw::GameObject& later = engine().scenes().active()->create("Later");
  auto& button = later.addComponent<rw::ui::Button>();
  frames(1);
  // The test adds no ButtonClickSound to this object; ClickSounds has put it there during the
  // frame.
  ASSERT_NE(later.getComponent<ButtonClickSound>(), nullptr);
  audio().clearPlayed();
  button.click();
  EXPECT_THAT(playedClips(), ElementsAre("tick"));

  // A press that plays the screen's own click is not heard twice.
  frames(1);
  audio().clearPlayed();
  screenClick->ButtonClick();
  later.getComponent<ButtonClickSound>()->ProduceSound();
  EXPECT_THAT(playedClips(), ElementsAre("own"));
  frames(1);
  later.getComponent<ButtonClickSound>()->ProduceSound();  // a later press is its own
  EXPECT_THAT(playedClips(), ElementsAre("own", "tick"));
}

TEST(VehicleSoundLevels, PitchFollowsSpeedAndTheScreechOnlySideways) {
  struct Case {
    float forward;
    float total;
    float screech;
  };
  // The sideways part is the third side of a right triangle: 50 in total with 30 forward leaves
  // 40, a full screech; 12 is silent, and 26, halfway between the two, gives 0.5.
  for (const Case c : {Case{100.0F, 100.0F, 0.0F}, Case{0.0F, 12.0F, 0.0F}, Case{30.0F, 50.0F, 1.0F},
                       Case{0.0F, 26.0F, 0.5F}}) {
    EXPECT_NEAR(screechLevel(c.forward, c.total), c.screech, 1e-5F) << c.forward << " of " << c.total;
  }
  // The values fit 0.7 + 1.3 x |speed| / top speed, held at 2.0: 100 of 200 gives 0.7 + 0.65 =
  // 1.35. A top speed of 0 has to give the idle 0.7 rather than a division by zero.
  EXPECT_FLOAT_EQ(enginePitch(0.0F, 200.0F), 0.7F);
  EXPECT_FLOAT_EQ(enginePitch(100.0F, 200.0F), 1.35F);
  EXPECT_FLOAT_EQ(enginePitch(-100.0F, 200.0F), 1.35F) << "reversing revs the same";
  EXPECT_FLOAT_EQ(enginePitch(900.0F, 200.0F), 2.0F) << "nitro past the top speed is held";
  EXPECT_FLOAT_EQ(enginePitch(50.0F, 0.0F), 0.7F);
}

}  // namespace
}  // namespace ringway::testing
