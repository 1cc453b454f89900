#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rw {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level = LogLevel::Info;
  std::string text;
};

/// The engine's log. Every line is kept so that tests and scenarios can read what was written;
/// an optional echo prints each line as it arrives (the headless run shows its log this way).
class Log {
 public:
  using Echo = std::function<void(const LogLine&)>;

  void info(std::string_view text) { write(LogLevel::Info, text); }
  void warning(std::string_view text) { write(LogLevel::Warning, text); }
  void error(std::string_view text) { write(LogLevel::Error, text); }
  void write(LogLevel level, std::string_view text);

  /// Every line written since the log was created.
  [[nodiscard]] const std::vector<LogLine>& lines() const { return lines_; }

  /// Lines since the last `markRead` (or since creation): what a scenario's `log` condition sees.
  [[nodiscard]] bool containsSinceMark(std::string_view fragment) const;
  void markRead() { mark_ = lines_.size(); }
  [[nodiscard]] std::size_t mark() const { return mark_; }

  /// Counts lines at `level` containing `fragment`, over the whole log.
  [[nodiscard]] std::size_t count(std::string_view fragment) const;
  [[nodiscard]] std::size_t count(LogLevel level, std::string_view fragment) const;

  void setEcho(Echo echo) { echo_ = std::move(echo); }

  /// Prints lines on standard error as "[info] text" (used by the headless run).
  static void echoToStderr(const LogLine& line);

 private:
  std::vector<LogLine> lines_;
  std::size_t mark_ = 0;
  Echo echo_;
};

}  // namespace rw
