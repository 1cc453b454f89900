#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/routine.hpp"

namespace ringway {

/// Types `fullText` into the UI text on the same object, one character every `delay` seconds of
/// game time, starting when the component starts.
/// Spelt so on purpose: the scenes name the component "TextAppearence".
class TextAppearence : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "TextAppearence";

  float delay = 0.0F;
  /// What is shown so far.
  std::string currentText;
  std::string fullText;

  void start() override;

 private:
  rw::Routine typeOut();
};

}  // namespace ringway
