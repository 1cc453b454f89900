/*
 * Keeps log lines in memory in order of arrival and answers substring searches over them, either
 * from the read mark or over the whole log.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace rw {

void Log::write(LogLevel level, std::string_view text) {
  lines_.push_back(LogLine{level, std::string(text)});
  // The line is stored before the echo runs, and the echo gets a reference into lines_, which a
  // later write can invalidate by growing the vector.
  if (echo_) {
    echo_(lines_.back());
  }
}

bool Log::containsSinceMark(std::string_view fragment) const {
  for (std::size_t i = mark_; i < lines_.size(); ++i) {
    if (lines_[i].text.find(fragment) != std::string::npos) {
      return true;
    }
  }
  return false;
}

std::size_t Log::count(std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& line : lines_) {
    // Counts matching lines, not occurrences: "a a" adds 1 for the fragment "a".
    n += line.text.find(fragment) != std::string::npos ? 1 : 0;
  }
  return n;
}

std::size_t Log::count(LogLevel level, std::string_view fragment) const {
  std::size_t n = 0;
  for (const auto& line : lines_) {
    n += (line.level == level && line.text.find(fragment) != std::string::npos) ? 1 : 0;
  }
  return n;
}

void Log::echoToStderr(const LogLine& line) {
  const char* tag = line.level == LogLevel::Info      ? "info"
                    : line.level == LogLevel::Warning ? "warning"
                                                      : "error";
  std::fprintf(stderr, "[%s] %s\n", tag, line.text.c_str());
}

}  // namespace rw
