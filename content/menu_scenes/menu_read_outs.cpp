/*
 * Adds a text above each of the two volume sliders and links it to its slider through a
 * SliderValueText; the sliders must already be in the scene when this runs.
 */
#include "content/menu_scenes/menu_read_outs.hpp"

#include "content/widgets.hpp"
#include "engine/core/game_object.hpp"
#include "game/interface/slider_value_text.hpp"

namespace ringway::content::menu {

void placeVolumeReadOuts(rw::Scene& scene) {
  // Each volume slider shows its value just above it whenever the settings open.
  for (const char* name : {"MusicVolumeSlider", "EffectsVolumeSlider"}) {
    rw::GameObject* slider = scene.findAny(name);
    auto* control = slider != nullptr ? slider->getComponent<rw::ui::Slider>() : nullptr;
    rw::GameObject* row = slider != nullptr ? slider->parent().get() : nullptr;
    // A slider that is missing, or lacks its component or parent, gets no read-out; the other is
    // still handled.
    if (control == nullptr || row == nullptr) {
      continue;
    }
    rw::GameObject& readOut = scene.create(std::string(name) + "Value", row);
    const auto* frame = slider->getComponent<rw::ui::RectTransform>();
    auto& placed = place(readOut, {0.5F, 0.5F}, {0.0F, 0.0F}, {90.0F, 36.0F});
    if (frame != nullptr) {
      // Sharing the slider's anchors keeps the text with it: a slider at {0, -10} puts its
      // read-out at {0, 16}.
      placed.setAnchors(frame->anchorMin, frame->anchorMax);
      placed.anchoredPosition = frame->anchoredPosition + glm::vec2(0.0F, 26.0F);  // just above the bar
    }
    readOut.addComponent<rw::ui::Text>().fontSize = 18.0F;
    auto& value = readOut.addComponent<SliderValueText>();
    value.SliderValue = control->handleAs<rw::ui::Slider>();
    value.Postfix = " dB";
  }
}

}  // namespace ringway::content::menu
