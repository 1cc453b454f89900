#pragma once

#include <optional>
#include <string>

#include "app/scenario/script.hpp"

namespace ringway::scenario {

/// The first command of `script` that this build cannot carry out, as "line N: 'word' is not
/// available in this build"; nothing when every command can run. Checked before anything runs,
/// so a scenario never passes by skipping what it asked for.
/// `screenshot` is available only in runs that draw (`drawing`).
[[nodiscard]] std::optional<std::string> findUnavailable(const Script& script, bool drawing = false);

}  // namespace ringway::scenario
