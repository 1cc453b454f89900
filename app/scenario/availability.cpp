#include "app/scenario/availability.hpp"

#include "app/scenario/parser.hpp"

namespace ringway::scenario {
namespace {

/// Whether this run can carry out the command (a screenshot needs a run that draws).
bool available(CommandKind kind, bool drawing) {
  switch (kind) {
    case CommandKind::Screenshot:  // only runs that draw have pictures to save
      return drawing;
    default:
      return true;
  }
}

}  // namespace

std::optional<std::string> findUnavailable(const Script& script, bool drawing) {
  for (const Command& command : script.commands) {
    if (!available(command.kind, drawing)) {
      return "line " + std::to_string(command.line) + ": '" + std::string(commandWord(command.kind)) +
             "' is not available in this build";
    }
  }
  return std::nullopt;
}

}  // namespace ringway::scenario
