/*
 * Runs the same tests over both volume components and checks that the slider, the stored
 * preference and the mixer parameter agree. `Kinds` supplies the function that adds each component
 * and the names it works with. `build` wires the slider to `SetValue`, the path by which a move
 * reaches the store and the mixer. A stored level has to be written before `build`, because the
 * component reads it while the scene loads.
 */
#include "game/audio/volume_slider.hpp"

#include <gmock/gmock.h>

#include <limits>

#include "game/audio/background_music_volume.hpp"
#include "game/audio/button_click_sound.hpp"
#include "game/audio/effects_volume.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

/// One of the two sliders: how to add it, and the key and parameter it drives.
struct Kind {
  const char* name;
  // A plain function pointer lets one table hold both component types; `addSlider` returns each as
  // its VolumeSlider base.
  VolumeSlider& (*add)(rw::GameObject&);
  const char* key;
  const char* parameter;
  // Lets a test check that one component leaves the other one's parameter alone.
  const char* otherParameter;
};

template <class T>
VolumeSlider& addSlider(rw::GameObject& o) {
  return o.addComponent<T>();
}

const Kind Kinds[] = {
    {"Music", &addSlider<BackgroundMusicVolume>, "BackgroundMusicVolume", "MusicVolume", "EffectsVolume"},
    {"Effects", &addSlider<EffectsVolume>, "EffectsVolume", "EffectsVolume", "MusicVolume"},
};

class VolumeSliderTest : public AudioFixture, public ::testing::WithParamInterface<Kind> {
 protected:
  /// Loads a settings scene holding the volume component; `withSlider` gives it a slider from
  /// -40 to 0 dB whose change runs `SetValue`, as the scene binds it, and a click sound.
  void build(bool withSlider, bool withMixer = true) {
    loadScene("Settings", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Volume");
      VolumeSlider& volume = GetParam().add(o);
      if (withSlider) {
        auto& sl = o.addComponent<rw::ui::Slider>();
        sl.minValue = -40.0F;
        sl.maxValue = 0.0F;
        const rw::Handle<VolumeSlider> target = volume.handleAs<VolumeSlider>();
        // The callback holds a handle and tests it, so a slider change that comes after the
        // component is gone does nothing.
        sl.onValueChanged.add([target](const float&) {
          if (target) {
            target->call("SetValue");
          }
        });
        // Makes slider changes audible, so a test can tell a silent update at start from a move by
        // the player.
        o.addComponent<ButtonClickSound>().Clip = clip("tick", 10);
        volume.Slide = sl.handleAs<rw::ui::Slider>();
        slider = volume.Slide;
      }
      if (withMixer) {
        volume.Mixer = audio().mixerHandle();
      }
      component = volume.handleAs<VolumeSlider>();
    });
  }
  // -999 lies outside every level used here, so a missing parameter cannot pass for a real 0.
  float parameter() { return audio().mixer().getFloat(GetParam().parameter).value_or(-999.0F); }

  rw::Handle<VolumeSlider> component;
  rw::Handle<rw::ui::Slider> slider;
};

TEST_P(VolumeSliderTest, AFreshInstallStartsAtZeroEverywhere) {
  // Without a level other than 0 here, the later check for 0 would pass even if the component
  // never wrote to the mixer.
  audio().mixer().setFloat(GetParam().parameter, -20.0F);  // left over from an earlier screen
  build(true);
  EXPECT_EQ(slider->value(), 0.0F);
  EXPECT_EQ(parameter(), 0.0F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), 0.0F);
}

TEST_P(VolumeSliderTest, StartShowsAndAppliesTheStoredLevelWithoutAClick) {
  prefs().setFloat(GetParam().key, -12.5F);
  build(true);
  EXPECT_EQ(slider->value(), -12.5F);
  EXPECT_EQ(parameter(), -12.5F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), -12.5F);
  // Putting the stored level on the slider is a change too, yet it must not set off the "tick"
  // clip.
  EXPECT_TRUE(audio().played().empty());
  EXPECT_EQ(audio().mixer().getFloat(GetParam().otherParameter), 0.0F);
}

TEST_P(VolumeSliderTest, MovingTheSliderStoresTheValueAndSetsTheParameterUnchanged) {
  build(true);
  slider->setValue(-7.25F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), -7.25F);
  EXPECT_EQ(parameter(), -7.25F);
  EXPECT_EQ(audio().played().size(), 1U);  // the slider's own click
}

TEST_P(VolumeSliderTest, ResetWritesZeroToTheKeyAndTheParameter) {
  prefs().setFloat(GetParam().key, -30.0F);
  build(true);
  component->call("ResetToDefault");
  EXPECT_EQ(slider->value(), 0.0F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), 0.0F);
  EXPECT_EQ(parameter(), 0.0F);
}

// The stored -75 lies below the slider's minimum of -40, so the slider shows -40, and that value
// goes back to the key and on to the mixer.
TEST_P(VolumeSliderTest, AStoredLevelOutsideTheSlidersRangeIsStoredAsTheSliderShowsIt) {
  prefs().setFloat(GetParam().key, -75.0F);
  build(true);
  EXPECT_EQ(slider->value(), -40.0F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), -40.0F);
  EXPECT_EQ(parameter(), -40.0F);
}

TEST_P(VolumeSliderTest, AStoredValueThatIsNotANumberIsReplacedByTheSliders) {
  prefs().setFloat(GetParam().key, std::numeric_limits<float>::quiet_NaN());
  build(true);
  // NaN compares unequal to everything, so equality with 0 also proves that it has left the store.
  EXPECT_EQ(prefs().getFloat(GetParam().key), 0.0F);
  EXPECT_EQ(parameter(), 0.0F);
}

// Reset works through the slider: with none present, both the key and the parameter stay at -9.
TEST_P(VolumeSliderTest, WithoutASliderTheStoredLevelIsAppliedAndResetLeavesTheKey) {
  prefs().setFloat(GetParam().key, -9.0F);
  build(false);
  EXPECT_EQ(parameter(), -9.0F);
  component->call("ResetToDefault");
  EXPECT_EQ(prefs().getFloat(GetParam().key), -9.0F);
  EXPECT_EQ(parameter(), -9.0F);
}

TEST_P(VolumeSliderTest, WithoutAMixerTheLevelIsStillStored) {
  build(true, false);
  slider->setValue(-3.0F);
  EXPECT_EQ(prefs().getFloat(GetParam().key), -3.0F);
  // The component was given no mixer handle, so the parameter keeps its 0 while the key takes -3.
  EXPECT_EQ(parameter(), 0.0F);
}

INSTANTIATE_TEST_SUITE_P(Kinds, VolumeSliderTest, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ringway::testing
