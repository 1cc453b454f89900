#pragma once

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rw {

/// "Now" for dates (daily rewards, the rating prompt). Starts at the system's local time and can
/// be set or moved forward by the scenario runner; it then carries on with real time, or with the
/// run's own time once `followRunTime` was called.
class DateClock {
 public:
  /// Seconds since the epoch, as the game sees it.
  [[nodiscard]] std::time_t now() const;
  void set(std::time_t when);
  void advanceHours(double hours);
  /// From now on the clock advances with `seconds` (a run's own clock, in seconds) instead of
  /// the wall clock: for runs that step frames flat out, whose stored dates must not depend on
  /// how fast the machine runs them.
  void followRunTime(std::function<double()> seconds);

  /// The one text form in which date-times are stored: local time "2026-12-22 21:55:08".
  static std::string format(std::time_t when);
  /// Reads `format`'s form back; nothing for any other text (callers decide the fallback).
  static std::optional<std::time_t> parse(std::string_view text);

 private:
  /// "Now" before the offset: the wall clock, or the run's clock from where it was started.
  [[nodiscard]] double baseSeconds() const;

  double offsetSeconds_ = 0.0;
  std::function<double()> runSeconds_;
  double runStartedAt_ = 0.0;
  double wallAtRunStart_ = 0.0;
};

}  // namespace rw
