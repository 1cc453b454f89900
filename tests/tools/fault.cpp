/*
 * Keeps one table that pairs each fault with its command-line text and scans it for lookups in
 * both directions. The list of faults is built from the same table at compile time, so it follows
 * the table's order.
 */
#include "tests/tools/fault.hpp"

#include <array>
#include <utility>

namespace ringway::tools {
namespace {

constexpr std::array<std::pair<Fault, std::string_view>, 12> Names{{
    {Fault::None, "none"},
    {Fault::Missing, "missing"},
    {Fault::ServerError, "server-error"},
    {Fault::Slow, "slow"},
    {Fault::Truncated, "truncated"},
    {Fault::Closed, "closed"},
    {Fault::Oversized, "oversized"},
    {Fault::NotXml, "not-xml"},
    {Fault::WrongShape, "wrong-shape"},
    {Fault::Empty, "empty"},
    {Fault::RedirectToFile, "redirect-file"},
    {Fault::HugePicture, "huge-picture"},
}};

constexpr std::array<Fault, Names.size()> Ordered = [] {
  std::array<Fault, Names.size()> faults{};
  for (std::size_t i = 0; i < Names.size(); ++i) {
    faults[i] = Names[i].first;
  }
  return faults;
}();

}  // namespace

std::span<const Fault> allFaults() {
  return Ordered;
}

std::string_view faultName(Fault fault) {
  for (const auto& [value, name] : Names) {
    if (value == fault) {
      return name;
    }
  }
  // Reached only by a value that has no row in the table, which allFaults would leave out as well.
  return "?";
}

std::optional<Fault> faultNamed(std::string_view name) {
  for (const auto& [value, text] : Names) {
    if (text == name) {
      return value;
    }
  }
  return std::nullopt;
}

}  // namespace ringway::tools
