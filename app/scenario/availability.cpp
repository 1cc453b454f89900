/*
 * Goes through a parsed script in order and reports the first command that needs drawing, with its
 * line, when the run does not draw.
 */
#include "app/scenario/availability.hpp"

#include "app/scenario/parser.hpp"
#include "app/scenario/runner.hpp"

namespace ringway::scenario {
std::optional<std::string> findUnavailable(const Script& script, bool drawing) {
  for (const Command& command : script.commands) {
    if (!drawing && commandNeedsDrawing(command.kind)) {
      return "line " + std::to_string(command.line) + ": '" + std::string(commandWord(command.kind)) +
             "' is not available in this build";
    }
  }
  return std::nullopt;
}

}  // namespace ringway::scenario
