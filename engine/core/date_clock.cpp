/*
 * Keeps a game-side clock as a base time plus an offset, and converts between times and their one
 * stored text form. The base is the system clock until a run's own clock is attached, and then
 * moves only as that clock does. Setting or advancing the time changes just the offset, so the
 * clock keeps running from the new moment.
 */
#include "engine/core/date_clock.hpp"

#include <array>
#include <cmath>
#include <cstdio>

namespace rw {

double DateClock::baseSeconds() const {
  if (runSeconds_) {
    // With the wall clock at 1000 when the run clock read 5, a run clock of 8 gives 1000 + (8 - 5)
    // = 1003.
    return wallAtRunStart_ + (runSeconds_() - runStartedAt_);
  }
  return static_cast<double>(std::time(nullptr));
}

std::time_t DateClock::now() const {
  return static_cast<std::time_t>(std::floor(baseSeconds() + offsetSeconds_));
}

void DateClock::set(std::time_t when) {
  offsetSeconds_ = static_cast<double>(when) - baseSeconds();
}

void DateClock::followRunTime(std::function<double()> seconds) {
  // Read before `runSeconds_` is replaced, because `baseSeconds` uses it; the base then continues
  // from this value without a jump, and the offset stays as it is.
  const double current = baseSeconds();
  runSeconds_ = std::move(seconds);
  runStartedAt_ = runSeconds_ ? runSeconds_() : 0.0;
  wallAtRunStart_ = current;
}

void DateClock::advanceHours(double hours) {
  offsetSeconds_ += hours * 3600.0;
}

std::string DateClock::format(std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
  return text.data();
}

std::optional<std::time_t> DateClock::parse(std::string_view text) {
  // Checked character by character: scanf alone would also take signs, spaces and short fields.
  constexpr std::string_view Shape = "dddd-dd-dd dd:dd:dd";
  if (text.size() != Shape.size()) {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < Shape.size(); ++i) {
    const bool digit = text[i] >= '0' && text[i] <= '9';
    if (Shape[i] == 'd' ? !digit : text[i] != Shape[i]) {
      return std::nullopt;
    }
  }
  const std::string copy(text);
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  char tail = 0;
  // Exactly six conversions must succeed; a seventh would mean `%c` found a character after the
  // seconds.
  if (std::sscanf(copy.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second,
                  &tail) != 6) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 60 ||
      year < 1970 || hour < 0 || minute < 0 || second < 0) {
    return std::nullopt;
  }
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  // A negative value lets `mktime` work out whether daylight saving time applies on that date.
  local.tm_isdst = -1;
  const std::time_t result = std::mktime(&local);
  if (result == static_cast<std::time_t>(-1) || local.tm_mday != day) {
    return std::nullopt;  // 31 February and the like roll over: refuse them
  }
  return result;
}

}  // namespace rw
