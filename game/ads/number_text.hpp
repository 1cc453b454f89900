#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ringway {

/// Numbers as the settings files write them: decimal, with a point, surrounding white space
/// allowed, nothing else.
[[nodiscard]] std::optional<float> parseDecimal(std::string_view text);
[[nodiscard]] std::optional<int> parseWhole(std::string_view text);
/// "true"/"false" or 1/0.
[[nodiscard]] std::optional<bool> parseFlag(std::string_view text);

/// A number as log lines show it: the shortest text that reads back as the same float ("60",
/// "0.5").
[[nodiscard]] std::string numberText(float value);
/// A flag as log lines show it: "True" or "False".
[[nodiscard]] inline std::string flagText(bool value) {
  return value ? "True" : "False";
}

}  // namespace ringway
