#include "game/interface/demo_script.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/interface_system.hpp"

namespace ringway {

void DemoScript::awake() {
  if (auto* system = engine().system<rw::ui::InterfaceSystem>()) {
    system->gui().addPanel(handle(), [](rw::Component& self, rw::ui::ImmediateGui& gui) {
      static_cast<DemoScript&>(self).onGUI(gui);
    });
  }
}

void DemoScript::onDestroy() {
  if (auto* system = engine().system<rw::ui::InterfaceSystem>()) {
    system->gui().removePanels(handle());
  }
}

void DemoScript::onGUI(rw::ui::ImmediateGui& gui) {
  // The left edge uses whole pixels of half the screen width, as the layout was made for.
  const int left = static_cast<int>(gui.screenSize().x) / 2 - static_cast<int>(Width / 2.0F);
  gui.textArea(rw::ui::GuiRect{static_cast<float>(left), Top, Width, Height}, "Click Here", guiSkin.textArea);
}

}  // namespace ringway
