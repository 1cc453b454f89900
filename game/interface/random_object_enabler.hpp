#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "game/shell/hdk_ui_fade.hpp"

namespace ringway {

/// Shows one object of a set at a time and changes it every `DelayPerObject` seconds behind a
/// fade: every object is shown once before any comes back, and never the same one twice in a row.
/// A set of fewer than two objects is shown as it is and never changes.
class RandomObjectEnabler : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RandomObjectEnabler";
  static void describe(rw::TypeBuilder<RandomObjectEnabler>& type);

  std::vector<rw::ObjectHandle> Objects;
  float DelayPerObject = 5.0F;
  /// Found on the same object when the component starts.
  rw::Handle<HDK_UIFade> Fade;
  /// Per object: its mark for the current cycle (see `FreeBit`).
  std::vector<bool> Checked;
  /// The mark value of an object not yet shown in this cycle.
  bool FreeBit = false;
  int LastObjectIndex = -1;
  bool DontAnimateIfSingleObject = false;

  void start() override;

  void ChangeObject();
  void FadeObjectIn();

 private:
  void showNext();
};

}  // namespace ringway
