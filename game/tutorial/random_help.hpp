#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"
#include "game/shell/hdk_ui_fade.hpp"

namespace ringway {

/// Rotating tips: shows one text of `texts` at a time and changes it every `DelayPerText` seconds
/// behind a fade; every tip is shown once before any comes back, and never twice in a row. Fewer
/// than two tips never rotate.
class RandomHelp : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RandomHelp";
  static void describe(rw::TypeBuilder<RandomHelp>& type);

  std::vector<std::string> texts;
  /// Per tip: its mark for the current cycle (see `FreeBit`).
  std::vector<bool> Checked;
  /// The mark value of a tip not yet shown in this cycle.
  bool FreeBit = false;
  float DelayPerText = 5.0F;
  /// Both found on the same object when the component starts.
  rw::Handle<rw::ui::Text> Display;
  rw::Handle<HDK_UIFade> Fade;
  /// The tip on screen.
  int HelpIndex = -1;
  bool DontAnimateIfSingleObject = true;

  void start() override;

  void ChangeText();
  void FadeTextIn();
  void SetText();
  [[nodiscard]] int GetRandomIndex();
  [[nodiscard]] bool AllDone() const;
};

}  // namespace ringway
