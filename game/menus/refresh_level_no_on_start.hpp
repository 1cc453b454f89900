#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A label that shows the stored "SelectedLevel" as it is (0-based) after `LevelPrefix` when it
/// starts.
class RefreshLevelNoOnStart : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RefreshLevelNoOnStart";

  std::string LevelPrefix = "Level ";
  /// Found on the same object at start.
  rw::Handle<rw::ui::Text> Label;

  void start() override;
};

}  // namespace ringway
