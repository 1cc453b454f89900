#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringway {

/// Why `name` cannot name a screenshot, or nothing when it can. A screenshot's name is a plain
/// file name: no folder part, not absolute, not "." or "..", and not empty, so that a scenario or
/// a key press can only ever write inside the screenshot folder.
[[nodiscard]] std::optional<std::string> screenshotNameProblem(std::string_view name);

}  // namespace ringway
