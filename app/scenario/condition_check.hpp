#pragma once

#include <string>

#include "app/scenario/script.hpp"

namespace ringway {
class GameSession;
}

namespace ringway::scenario {

/// Whether a condition holds on the running game, and what was found (for failure messages).
struct CheckResult {
  bool holds = false;
  std::string actual;
};

[[nodiscard]] CheckResult check(const Condition& condition, GameSession& session);

/// A stored preference as a scenario literal; an absent key reads as the default of `like`'s kind.
[[nodiscard]] Literal storedPreference(GameSession& session, const std::string& key, const Literal& like);

}  // namespace ringway::scenario
