#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ringway::tools {

/// A program the test drivers start and end. Ending the object ends the program (SIGTERM,
/// then SIGKILL when it does not go).
class ChildProcess {
 public:
  /// Starts `arguments[0]` with the rest as its arguments. With `output`, its standard output
  /// and error go to that file; otherwise they are this process's.
  ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  [[nodiscard]] bool started() const { return pid_ > 0; }
  /// The exit status once it has ended within `limit` (128 + N for a signal N); empty while it runs.
  std::optional<int> wait(std::chrono::milliseconds limit);
  /// Sends `signal` to it while it runs.
  void signal(int signal) const;
  /// Asks it to end (SIGTERM) and waits up to `grace`, then kills it. Returns its exit status.
  int stop(std::chrono::milliseconds grace = std::chrono::seconds(5));

 private:
  pid_t pid_ = -1;
  std::optional<int> status_;
};

/// Waits up to `limit` for `file` to hold a whole line; returns its text without the newline.
[[nodiscard]] std::optional<std::string> waitForLine(const std::filesystem::path& file,
                                                     std::chrono::milliseconds limit);

}  // namespace ringway::tools
