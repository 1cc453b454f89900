#pragma once

#include <string>
#include <vector>

namespace rw {
class Engine;
}

namespace ringway {

/// One panel or dialog the back key closes before it asks to quit: `panel` is the object shown
/// while it is open, `closer` the button under it that closes it (pressed as the player would, so
/// the panel's own closing rules and sound apply). A panel with no button of its own for going
/// back names an operation instead, sent to the object `receiver`. With neither, it is hidden.
struct BackStep {
  std::string panel;
  std::string closer;
  std::string receiver;
  std::string operation;
};

/// Takes the first step of `steps` (topmost first) whose panel is open, and returns whether it
/// found one. A closer that is missing, hidden or not interactable falls back to hiding the panel,
/// so the back key never leaves the player stuck behind a panel.
bool takeBackStep(rw::Engine& engine, const std::vector<BackStep>& steps);

}  // namespace ringway
