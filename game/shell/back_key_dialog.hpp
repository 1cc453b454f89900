#pragma once

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// What the main menu's and the driving level's back handlers share: an exit dialog made from a
/// template, opened by the back key and closed again by a second press.
struct BackKeyDialog {
  rw::Template ExitDialogue;
  rw::ObjectHandle ExitDialogueInstance;

  /// Logs "Instantiating Exit Dialogue" and makes a new dialog (a missing template is logged).
  void open(rw::Engine& engine);
  /// Time scale 1, the dialog destroyed, "Destroy Exit Dialogue" logged.
  void close(rw::Engine& engine);
  /// A dialog closed by its own buttons no longer exists, so it counts as closed.
  [[nodiscard]] bool isOpen() const { return ExitDialogueInstance.get() != nullptr; }
};

}  // namespace ringway
