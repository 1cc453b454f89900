#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

/// "Now" for dates (daily rewards, the rating prompt). Starts at the system's local time and can
/// be set or moved forward by the scenario runner; the offset then carries on with real time.
class DateClock {
 public:
  /// Seconds since the epoch, as the game sees it.
  [[nodiscard]] std::time_t now() const;
  void set(std::time_t when);
  void advanceHours(double hours);

  /// The one text form in which date-times are stored: local time "2026-12-22 21:55:08".
  static std::string format(std::time_t when);
  /// Reads `format`'s form back; nothing for any other text (callers decide the fallback).
  static std::optional<std::time_t> parse(std::string_view text);

 private:
  double offsetSeconds_ = 0.0;
};

}  // namespace rw
