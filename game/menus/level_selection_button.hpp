#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// One level button of the level selection: locking makes its button or toggle ignore taps and
/// shows the padlock.
class LevelSelectionButton : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LevelSelectionButton";
  static void describe(rw::TypeBuilder<LevelSelectionButton>& type);

  rw::ObjectHandle Lock;
  rw::Handle<rw::ui::Text> t;

  void LockButton();
  void UnlockButton();

 private:
  void setOpen(bool open);
};

}  // namespace ringway
