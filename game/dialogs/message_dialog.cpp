/*
 * Runs one reusable message panel: Ask and Tell set the pending answer before showing the text,
 * and the buttons clear it and hide the panel.
 */
#include "game/dialogs/message_dialog.hpp"

#include <utility>

#include "engine/core/game_object.hpp"

namespace ringway {

void MessageDialog::describe(rw::TypeBuilder<MessageDialog>& type) {
  type.op("Yes", &MessageDialog::Yes).op("No", &MessageDialog::No).op("Ok", &MessageDialog::Ok);
}

void MessageDialog::show(const std::string& text) {
  if (rw::ui::Text* message = Message.get()) {
    message->text = text;
  }
  gameObject().setActive(true);
}

void MessageDialog::Ask(const std::string& question, std::function<void()> onYes) {
  onYes_ = std::move(onYes);
  show(question);
}

void MessageDialog::Tell(const std::string& note) {
  // Drops an unanswered question's action, so that it cannot run from a later note.
  onYes_ = nullptr;
  show(note);
}

void MessageDialog::Yes() {
  // Taken first: the answer may ask or tell something new through this same dialog.
  std::function<void()> answer = std::move(onYes_);
  onYes_ = nullptr;
  // Hidden before the answer runs, since hiding afterwards would close any follow-up message the
  // answer shows.
  gameObject().setActive(false);
  if (answer) {
    answer();
  }
}

void MessageDialog::No() {
  onYes_ = nullptr;
  gameObject().setActive(false);
}

void MessageDialog::Ok() {
  No();
}

}  // namespace ringway
