#pragma once

#include <functional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// A small dialog with a message: a question answered Yes or No (a purchase to confirm), or a
/// note closed with OK (what a purchase or a reward gave). It sits on the dialog's root object,
/// which is hidden while it is not asking or telling anything.
class MessageDialog : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "MessageDialog";
  static void describe(rw::TypeBuilder<MessageDialog>& type);

  rw::Handle<rw::ui::Text> Message;

  /// Shows `question`; `onYes` runs when Yes is pressed, nothing when No is.
  void Ask(const std::string& question, std::function<void()> onYes);
  /// Shows `note` until OK.
  void Tell(const std::string& note);

  /// Bound to the buttons.
  void Yes();
  void No();
  void Ok();

 private:
  void show(const std::string& text);
  std::function<void()> onYes_;
};

}  // namespace ringway
