#pragma once

#include "engine/core/handle.hpp"

namespace ringway {

/// One step of the tutorial.
struct TutorialHelp {
  /// The help panel: shown when the step starts, hidden when it is completed.
  rw::ObjectHandle HelpGO;
  /// The control that belongs to the step (optional): hidden when the tutorial starts.
  rw::ObjectHandle ControlGO;
  /// Shown when the step is completed (optional).
  rw::ObjectHandle GoOnCompletion;
  /// Seconds between scheduling the step and showing its panel.
  float Delay = 0.0F;
};

}  // namespace ringway
