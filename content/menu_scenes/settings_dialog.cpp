/*
 * Builds the main menu's settings dialog: a title, two tab buttons, a close button and two content
 * panels that fill the same place. The settings panel starts visible and the profile panel hidden,
 * and the menu handler receives handles to both so that its tab methods can reach them. Each
 * control gets a component that applies its value, and the change listeners capture handles which
 * they look up at call time, so a component that is gone is skipped. The menu, the company info
 * and the dialog object must already be set in the build, because they are dereferenced directly.
 */
#include <string>

#include "content/menu_scenes/main_menu_build.hpp"
#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/render/quality_levels.hpp"
#include "engine/ui/toggle_group.hpp"
#include "game/audio/background_music_volume.hpp"
#include "game/audio/effects_volume.hpp"
#include "game/menus/quality_settings_drop_down.hpp"
#include "game/menus/togle_handler.hpp"
#include "game/menus/ui_color_picker.hpp"
#include "game/menus/ui_color_themes.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway::content::menu {
namespace {

/// A control-scheme button: child 0 is its highlight, which the menu shows for the chosen
/// scheme.
rw::ui::Button& schemeButton(rw::GameObject& parent, const std::string& name, const std::string& caption,
                             float x) {
  rw::GameObject& object = area(parent, name, Centre, {x, 0.0F}, {180.0F, 70.0F});
  // Must be created before the caption, because the menu reaches the highlight as child 0 of the
  // button.
  rw::GameObject& highlight =
      highlightAt(object, "Highlight", sprites::Highlight, Bottom, {0.0F, 6.0F}, {160.0F, 6.0F}).gameObject();
  highlight.setActive(false);
  object.addComponent<rw::ui::Image>().sprite = "button";
  label(object, "Caption", caption);
  return object.addComponent<rw::ui::Button>();
}

/// The entries of the quality drop-down: the engine's quality levels in index order.
std::vector<std::string> qualityNames(int count) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // A level beyond the engine's table gets a numbered name: with 3 table entries and a count of
    // 4, the last entry reads "Level 3".
    names.emplace_back(at < rw::render::QualityLevels.size() ? std::string(rw::render::QualityLevels[at].name)
                                                             : "Level " + std::to_string(i));
  }
  return names;
}

// One labelled slider row with a reset button, shared by music and effects. Volume must offer
// Slide, Mixer, SetValue and ResetToDefault.
template <class Volume>
void volumeSlider(rw::GameObject& parent, rw::Scene& scene, const std::string& name,
                  const std::string& caption, float y) {
  labelAt(parent, name + "Label", caption, Centre, {-260.0F, y}, {180.0F, 36.0F});
  // The value is the mixer parameter in decibels; 0 is the first and the reset value.
  rw::ui::Slider& slide = slider(parent, name, -80.0F, 0.0F, 0.0F);
  place(slide.gameObject(), Centre, {0.0F, y}, {300.0F, 28.0F});
  auto& volume = slide.gameObject().addComponent<Volume>();
  // SetValue takes no argument and the listener below drops the new value, so this handle is what
  // links the component to its slider.
  volume.Slide = handleOf(slide);
  // Without an audio system the row is still built, but Mixer keeps its default value.
  if (auto* audio = scene.engine().system<rw::audio::AudioSystem>()) {
    volume.Mixer = audio->mixerHandle();
  }
  // The listener holds a handle instead of a reference, so a slider change after the component is
  // gone does nothing.
  const auto self = handleOf(volume);
  slide.onValueChanged.add([self](const float& /*value*/) {
    if (Volume* v = self.get()) {
      v->SetValue();
    }
  });
  bindClick(buttonAt(parent, name + "Reset", "Reset", Centre, {240.0F, y}, {110.0F, 40.0F}), volume,
            "ResetToDefault");
}

/// The interface theme: one toggle per theme, of which exactly one is on.
void themeChoice(rw::GameObject& settings) {
  constexpr float RowY = -148.0F;
  constexpr glm::vec2 ToggleSize{160.0F, 44.0F};
  constexpr float FirstX = -175.0F;
  // Toggle i sits at FirstX + Step * i, so the third is at -175 + 2 * 170 = 165. The step is 10
  // more than the toggle's width, which is the gap between neighbours.
  constexpr float Step = 170.0F;
  labelAt(settings, "ThemeLabel", "Theme", Centre, {-350.0F, RowY}, {120.0F, 36.0F});
  rw::GameObject& row = area(settings, "ThemeChoice", Centre, {0.0F, RowY}, {860.0F, ToggleSize.y});
  auto& exclusive = row.addComponent<rw::ui::ToggleGroup>();
  // Pressing the theme that is already on must not leave the row without a choice.
  exclusive.allowSwitchOff = false;
  auto& picker = row.addComponent<UI_ColorPicker>();
  const auto pickerHandle = handleOf(picker);
  const auto themes = interfaceThemes();
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const std::string name(themes[i].name);
    rw::ui::Toggle& choice = toggle(row, "Theme" + name, name, false);
    place(choice.gameObject(), Centre, {FirstX + Step * static_cast<float>(i), 0.0F}, ToggleSize);
    // A strip of the theme's own colour under its name, so each choice shows what it gives.
    rw::ui::Image& strip = image(choice.gameObject(), "Colour", "");
    // For a toggle 160 by 44 the strip is 160 - 70.4 = 89.6 wide and is shifted 19.8 to the right
    // of the middle.
    place(strip.gameObject(), Bottom, {ToggleSize.y * 0.45F, 7.0F},
          {ToggleSize.x - ToggleSize.y * 1.6F, 4.0F});
    strip.color = themes[i].colors.MainColor;
    // Touches on the strip have to reach the toggle beneath it.
    strip.raycastTarget = false;
    // The toggle joins the group before its listener is added, so a change caused by joining
    // cannot reach Pick.
    choice.setGroup(handleOf(exclusive));
    const int index = static_cast<int>(i);
    choice.onValueChanged.add([pickerHandle, index](const bool& on) {
      // Choosing another theme changes two toggles, the old one to off and the new one to on. Only
      // the change to on may pick a theme.
      if (UI_ColorPicker* p = pickerHandle.get(); p != nullptr && on) {
        p->Pick(index);
      }
    });
    // Added in theme order, so a position in Toggles equals the index passed to Pick.
    picker.Toggles.push_back(handleOf(choice));
  }
}

// Fills the settings panel from top to bottom: control schemes, sound and quality side by side,
// the two volumes, then the theme. The handles stored in the menu let its click methods update
// these widgets.
void allSettings(rw::GameObject& dialog, rw::Scene& scene, MainMenuBuild& build) {
  MainMenuSceneHandler& menu = *build.menu;
  rw::GameObject& settings = area(dialog, "AllSettings", Centre, {0.0F, -50.0F}, {860.0F, 440.0F});
  menu.AllSettings = settings.handle();

  labelAt(settings, "ControlsLabel", "Controls", Top, {0.0F, -20.0F});
  rw::GameObject& schemes = area(settings, "ControlSchemes", Top, {0.0F, -80.0F}, {640.0F, 80.0F});
  rw::ui::Button& touch = schemeButton(schemes, "ControlTouch", "Buttons", -200.0F);
  bindClick(touch, menu, "UI_Controls");
  rw::ui::Button& wheel = schemeButton(schemes, "ControlWheel", "Wheel", 0.0F);
  bindClick(wheel, menu, "SteeringControls");
  rw::ui::Button& tilt = schemeButton(schemes, "ControlTilt", "Tilt", 200.0F);
  bindClick(tilt, menu, "AccelerometerControls");
  // The order is part of the contract with the menu: 0 is buttons, 1 is wheel and 2 is tilt, and
  // child 0 of each entry is its highlight.
  menu.controls = {touch.gameObject().handle(), wheel.gameObject().handle(), tilt.gameObject().handle()};

  // The sound toggle flips "SoundOFF"; its two icons follow the toggle's state.
  const bool soundOn = scene.engine().prefs().getInt(keys::SoundOFF) == 0;
  // The stored key is inverted, so 0 means sound on. The toggle gets its state here, before the
  // listener is added, so building the dialog does not flip the stored setting.
  rw::ui::Toggle& sound = toggle(settings, "SoundToggle", "Sound", soundOn);
  // From the left: the tick box, the caption, the speaker icon (the toggle's own picture, kept in
  // shape at the middle) and the state, each in its own part of the toggle.
  place(sound.gameObject(), Centre, {-240.0F, 40.0F}, {260.0F, 56.0F});
  // The picture becomes the speaker icon at start: drawn whole, not as a sliced frame.
  auto& speaker = *sound.gameObject().getComponent<rw::ui::Image>();
  speaker.type = rw::ui::ImageType::Simple;
  speaker.sliceBorder = 0.0F;
  speaker.preserveAspect = true;
  place(*sound.gameObject().findChild("Caption"), Left, {76.0F, 0.0F}, {58.0F, 40.0F});
  menu.Sound = handleOf(*sound.gameObject().getComponent<rw::ui::Image>());
  menu.SoundOn = sprites::SoundOn;
  menu.SoundOff = sprites::SoundOff;
  const auto menuHandle = build.menu;
  // SoundSettings is not told the toggle's new state. The two agree because the toggle started
  // from the stored value and each change makes one call.
  sound.onValueChanged.add([menuHandle](const bool& /*on*/) {
    if (MainMenuSceneHandler* m = menuHandle.get()) {
      m->SoundSettings();
    }
  });
  auto& icons = sound.gameObject().addComponent<TogleHandler>();
  // Only the state the toggle has shows, from the first frame on.
  rw::GameObject& onText =
      labelAt(sound.gameObject(), "SoundOnText", "On", Right, {-34.0F, 0.0F}, {52.0F, 30.0F}).gameObject();
  rw::GameObject& offText =
      labelAt(sound.gameObject(), "SoundOffText", "Off", Right, {-34.0F, 0.0F}, {52.0F, 30.0F}).gameObject();
  // Both texts occupy the same spot, so exactly one of them may be active.
  onText.setActive(soundOn);
  offText.setActive(!soundOn);
  icons.OnOn = onText.handle();
  icons.OnOff = offText.handle();

  const int levels = scene.engine().platform().qualityLevelCount();
  // An entry's position is its quality level index, so the list must not be sorted or filtered.
  rw::ui::Dropdown& quality = dropdown(settings, "QualityDropdown", qualityNames(levels));
  place(quality.gameObject(), Centre, {100.0F, 40.0F}, {220.0F, 56.0F});
  // This component is handed no handle to its control, unlike the volume ones; it shares the
  // drop-down's object instead.
  auto& qualitySetting = quality.gameObject().addComponent<QualitySettingsDropDown>();
  const auto qualityHandle = handleOf(qualitySetting);
  quality.onValueChanged.add([qualityHandle](const int& /*value*/) {
    if (QualitySettingsDropDown* q = qualityHandle.get()) {
      q->SetValue();
    }
  });
  bindClick(buttonAt(settings, "QualityReset", "Reset", Centre, {300.0F, 40.0F}, {110.0F, 40.0F}),
            qualitySetting, "ResetToDefault");

  // The volume rows are 55 apart and their reset buttons 40 high, which leaves 15 between the
  // buttons.
  volumeSlider<BackgroundMusicVolume>(settings, scene, "MusicVolumeSlider", "Music", -30.0F);
  volumeSlider<EffectsVolume>(settings, scene, "EffectsVolumeSlider", "Effects", -85.0F);
  themeChoice(settings);
}

// Builds the profile panel over the same rectangle as the settings panel, hidden until the menu
// switches tabs.
void profileTab(rw::GameObject& dialog, MainMenuBuild& build) {
  rw::GameObject& profile = area(dialog, "AllProfile", Centre, {0.0F, -50.0F}, {860.0F, 440.0F}, false);
  build.menu->AllProfile = profile.handle();
  labelAt(profile, "ProfileTabText", "Your company name, driver, logo and avatar.", Centre, {0.0F, 60.0F},
          {600.0F, 50.0F});
  rw::ui::Button& edit = buttonAt(profile, "ProfileTabEditButton", "Edit Profile", Centre, {0.0F, -20.0F});
  // One press has three effects, registered in this order: the company profile opens, the company
  // info is remembered, and then the edit handler runs.
  showOnClick(edit, {build.companyProfile}, true);
  bindClick(edit, *build.company, "RememberCompanyInfo");
  bindClick(edit, *build.company, "EditButtonPressed");
}

}  // namespace

void buildSettingsDialog(rw::Scene& scene, MainMenuBuild& build) {
  rw::GameObject& dialog = frameOf(*build.settingsDialog);
  MainMenuSceneHandler& menu = *build.menu;
  // The menu gets the outer dialog object, while the widgets are children of its frame.
  menu.SettingsDialog = build.settingsDialog;
  titleAt(dialog, "SettingsTitle", "Settings", Top, {0.0F, -38.0F});
  // The two tabs sit under the title, side by side.
  bindClick(
      iconButtonAt(dialog, "SettingsTab", "Settings", "settings", Top, {-90.0F, -92.0F}, {170.0F, 46.0F}),
      menu, "SettingsBtnClicked");
  bindClick(iconButtonAt(dialog, "ProfileTab", "Profile", "profile", Top, {90.0F, -92.0F}, {170.0F, 46.0F}),
            menu, "ProfileBtnClicked");
  allSettings(dialog, scene, build);
  profileTab(dialog, build);
  bindClick(iconButtonAt(dialog, "SettingsCloseButton", "Close", "close", Bottom, {0.0F, 40.0F}, SmallButton),
            menu, "closeSettings");
}

}  // namespace ringway::content::menu
