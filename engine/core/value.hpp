#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace rw {

/// An argument passed to an operation called by name: from a delayed call (no arguments), a
/// message, a scene event binding or the scenario runner.
using Value = std::variant<std::monostate, std::int64_t, double, bool, std::string>;

/// Readable form used in error messages ("12", "0.5", "true", "\"text\"", "nothing").
std::string describe(const Value& value);

/// Conversions used when binding arguments to a C++ parameter. Each returns nothing when the
/// value cannot stand for the parameter: an int accepts whole numbers that fit 32 bits, a float
/// accepts any number, a bool accepts true/false and the ints 0 and 1, a string only a string.
std::optional<int> toInt(const Value& value);
std::optional<float> toFloat(const Value& value);
std::optional<bool> toBool(const Value& value);
std::optional<std::string> toString(const Value& value);

}  // namespace rw
