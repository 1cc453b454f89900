#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A swatch picker: its children are swatch buttons with an image each; tapping swatch i copies
/// its colour to `Wall` and its object name to `Name`.
class ColorPick : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ColorPick";
  static void describe(rw::TypeBuilder<ColorPick>& type);

  rw::Handle<rw::ui::Image> Wall;
  rw::Handle<rw::ui::Text> Name;

  void start() override;
  void ColorSelected(int c);
  /// Only logs "Color Selected".
  void ColorSelected();
};

}  // namespace ringway
