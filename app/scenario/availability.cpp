#include "app/scenario/availability.hpp"

#include "app/scenario/parser.hpp"

namespace ringway::scenario {
namespace {

/// Commands whose part of the game does not exist in this build yet.
bool available(CommandKind kind) {
  switch (kind) {
    case CommandKind::Server:      // advertisement settings server
    case CommandKind::Ads:         // ad networks
    case CommandKind::Video:       // rewarded video
    case CommandKind::Screenshot:  // rendering
      return false;
    default:
      return true;
  }
}

}  // namespace

std::optional<std::string> findUnavailable(const Script& script) {
  for (const Command& command : script.commands) {
    if (!available(command.kind)) {
      return "line " + std::to_string(command.line) + ": '" + std::string(commandWord(command.kind)) +
             "' is not available in this build";
    }
  }
  return std::nullopt;
}

}  // namespace ringway::scenario
