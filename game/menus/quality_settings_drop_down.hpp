#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/dropdown.hpp"

namespace ringway {

/// The graphics quality drop-down: its entries are the engine's quality levels in index order.
/// The stored "QualityLevel" (1 when absent) is shown and applied when it starts, and every
/// change is stored and applied at once.
class QualitySettingsDropDown : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "QualitySettingsDropDown";
  static void describe(rw::TypeBuilder<QualitySettingsDropDown>& type);

  static constexpr int DefaultLevel = 1;

  /// Found on the same object at start.
  rw::Handle<rw::ui::Dropdown> Quality;

  void start() override;
  void SetInitialValue();
  void SetValue();
  void ResetToDefault();
};

/// Applies the stored "QualityLevel" (`QualitySettingsDropDown::DefaultLevel` when absent, without
/// storing it) to the engine's platform, so the first frame of a run is drawn at the player's
/// level and not at whatever the platform starts at. Called when a run launches its first scene.
void applyStoredQualityLevel(rw::Engine& engine);

}  // namespace ringway
