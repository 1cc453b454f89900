/*
 * Renders loosely typed call arguments as text and converts them to the C++ type a parameter
 * wants. Each conversion asks the variant which type it holds and returns an empty optional when
 * that type or its value does not fit, leaving the caller to report the mismatch.
 */
#include "engine/core/value.hpp"

#include <cmath>
#include <limits>
#include <sstream>

namespace rw {

std::string describe(const Value& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "nothing"; }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(double v) const {
      std::ostringstream out;
      // Default stream formatting keeps six significant digits, so 0.1234567 reads 0.123457.
      out << v;
      return out.str();
    }
    std::string operator()(bool v) const { return v ? "true" : "false"; }
    std::string operator()(const std::string& v) const { return "\"" + v + "\""; }
  };
  return std::visit(Visitor{}, value);
}

std::optional<int> toInt(const Value& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    if (*i >= std::numeric_limits<int>::min() && *i <= std::numeric_limits<int>::max()) {
      return static_cast<int>(*i);
    }
    return std::nullopt;
  }
  if (const auto* d = std::get_if<double>(&value)) {
    // The range is tested before the cast because casting a double outside int's range is
    // undefined. 3.0 gives 3; 3.5, NaN and infinity give nothing.
    if (std::isfinite(*d) && std::floor(*d) == *d && *d >= std::numeric_limits<int>::min() &&
        *d <= std::numeric_limits<int>::max()) {
      return static_cast<int>(*d);
    }
  }
  return std::nullopt;
}

std::optional<float> toFloat(const Value& value) {
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    return static_cast<float>(*i);
  }
  if (const auto* d = std::get_if<double>(&value)) {
    return static_cast<float>(*d);
  }
  return std::nullopt;
}

std::optional<bool> toBool(const Value& value) {
  if (const auto* b = std::get_if<bool>(&value)) {
    return *b;
  }
  if (const auto* i = std::get_if<std::int64_t>(&value)) {
    // An int of 2 is refused instead of counting as true.
    if (*i == 0 || *i == 1) {
      return *i == 1;
    }
  }
  return std::nullopt;
}

std::optional<std::string> toString(const Value& value) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    return *s;
  }
  return std::nullopt;
}

}  // namespace rw
