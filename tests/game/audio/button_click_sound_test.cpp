/*
 * Checks the component that gives a button or slider its click sound. It makes an audio source on
 * its own object from Clip and Mixer, and hooks itself to the control's press or value change,
 * with a held Action run ahead of the click. Tests build one control, operate it as the interface
 * would and look at what the audio fixture has played.
 */
#include "game/audio/button_click_sound.hpp"

#include <gmock/gmock.h>

#include "engine/ui/button.hpp"
#include "engine/ui/slider.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::audio::AudioSource;
using ::testing::ElementsAre;

class ButtonClickSoundTest : public AudioFixture {
 protected:
  /// A control with a button and/or a slider, and the click sound on it.
  void build(bool withButton, bool withSlider, std::function<void()> action = {}) {
    loadScene("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Control");
      if (withButton) {
        button = o.addComponent<rw::ui::Button>().handleAs<rw::ui::Button>();
      }
      if (withSlider) {
        slider = o.addComponent<rw::ui::Slider>().handleAs<rw::ui::Slider>();
      }
      auto& c = o.addComponent<ButtonClickSound>();
      // Set after addComponent, yet the source made from Clip and Mixer carries both, so they are
      // read later than the add and have to be filled in by the end of this builder.
      c.Clip = clip("tick", 100);
      c.Mixer = "Effects";
      c.Action = std::move(action);
      sound = c.handleAs<ButtonClickSound>();
    });
  }
  rw::Handle<rw::ui::Button> button;
  rw::Handle<rw::ui::Slider> slider;
  rw::Handle<ButtonClickSound> sound;
};

TEST_F(ButtonClickSoundTest, ItsSourceIsAFlatSoundOnTheChosenGroupThatWaitsToBePlayed) {
  build(true, false);
  AudioSource* source = sound->Audio.get();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(&source->gameObject(), &sound->gameObject());
  EXPECT_EQ(source->clip, sound->Clip);
  EXPECT_EQ(source->spatial.spatialBlend, 0.0F);
  EXPECT_EQ(source->outputGroup, "Effects");
  EXPECT_FALSE(source->playOnAwake);
  EXPECT_TRUE(audio().played().empty());
}

TEST_F(ButtonClickSoundTest, EveryPressOfTheButtonClicksThroughTheGroup) {
  build(true, false);
  button->click();
  frames(1);
  button->click();
  EXPECT_THAT(playedClips(), ElementsAre("tick", "tick"));
  EXPECT_EQ(audio().played().front().group, "Effects");
}

TEST_F(ButtonClickSoundTest, WhatTheActionHeldRunsBeforeTheClick) {
  std::vector<std::string> order;
  build(true, false, [&] {
    order.emplace_back("action");
    // Notes how many clips have played by the time the action runs: "0" proves the click comes
    // after it.
    order.push_back(std::to_string(audio().played().size()));
  });
  button->click();
  EXPECT_THAT(order, ElementsAre("action", "0"));
  EXPECT_EQ(audio().played().size(), 1U);
  ASSERT_TRUE(sound->Action);
  sound->Action();  // the combined action itself also clicks
  EXPECT_EQ(audio().played().size(), 2U);
}

TEST_F(ButtonClickSoundTest, ASliderClicksOnEveryChangeOfValueOnly) {
  build(false, true);
  // The repeated 0.5 is no change of value, so four calls give three clicks.
  for (float v : {0.25F, 0.5F, 0.5F, 0.75F}) {
    slider->setValue(v);
  }
  slider->setValue(0.1F, false);  // set quietly by code: no change event, no click
  EXPECT_EQ(audio().played().size(), 3U);
}

TEST_F(ButtonClickSoundTest, AControlWithButtonAndSliderClicksForEachAndKeepsOneSource) {
  build(true, true);
  button->click();
  slider->setValue(1.0F);
  EXPECT_EQ(audio().played().size(), 2U);
  // The component serves both controls through one source; a second one per control would show up
  // in this count.
  int sources = 0;
  for (const auto& c : sound->gameObject().components()) {
    sources += dynamic_cast<AudioSource*>(c.get()) != nullptr ? 1 : 0;
  }
  EXPECT_EQ(sources, 1);
}

TEST_F(ButtonClickSoundTest, TheValueOverloadsMakeTheSameSound) {
  // Neither a button nor a slider here: the sound can still be made by direct calls, and the value
  // passed makes no difference.
  build(false, false);
  sound->ProduceSound(3);
  sound->ProduceSound(0.5F);
  sound->call("ProduceSound");
  EXPECT_THAT(playedClips(), ElementsAre("tick", "tick", "tick"));
}

TEST_F(ButtonClickSoundTest, ControlsOutlivingTheClickSoundStaySilentAndSafe) {
  build(true, true);
  // The button and slider live on after the component they were hooked to, so their events must
  // not reach into it.
  engine().destroyImmediate(*sound);
  button->click();
  slider->setValue(0.9F);
  EXPECT_TRUE(audio().played().empty());
}

}  // namespace
}  // namespace ringway::testing
