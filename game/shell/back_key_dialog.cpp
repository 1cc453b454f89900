/*
 * Creates and destroys an exit dialog, tracked by a handle that open fills and close empties.
 */
#include "game/shell/back_key_dialog.hpp"

namespace ringway {

void BackKeyDialog::open(rw::Engine& engine) {
  engine.log().info("Instantiating Exit Dialogue");
  if (!ExitDialogue) {
    engine.log().error("There is no exit dialogue template to open");
    return;
  }
  // Callers ask isOpen first: a second open would overwrite this handle, and close could no longer
  // reach the earlier dialog.
  ExitDialogueInstance = engine.instantiate(ExitDialogue).handle();
}

void BackKeyDialog::close(rw::Engine& engine) {
  engine.setTimeScale(1.0F);
  if (rw::GameObject* dialog = ExitDialogueInstance.get()) {
    engine.destroy(*dialog);
  }
  ExitDialogueInstance = {};
  engine.log().info("Destroy Exit Dialogue");
}

}  // namespace ringway
