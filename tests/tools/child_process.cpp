/*
 * Runs a program as a child process for the tests, with its output sent to a file if wanted, and
 * collects its exit status. The status is stored once the child has been reaped, and later calls
 * answer from it, because a process can be waited for successfully only once.
 */
#include "tests/tools/child_process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace ringway::tools {
namespace {

constexpr auto PollInterval = std::chrono::milliseconds(5);

int exitStatus(int raw) {
  if (WIFEXITED(raw)) {
    return WEXITSTATUS(raw);
  }
  // Follows the shell's convention: a child ended by SIGTERM (15) gives 143.
  return WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : 255;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
  if (arguments.empty()) {
    return;
  }
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));  // posix_spawn's signature; never written
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    // Must follow the open, so that both streams share one file and write position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    pid_ = pid;
  }
  posix_spawn_file_actions_destroy(&actions);
}

ChildProcess::~ChildProcess() {
  if (started() && !status_) {
    stop();
  }
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds limit) {
  if (status_ || !started()) {
    return status_;
  }
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int raw = 0;
    // Polled before the deadline is checked, so a zero limit still looks once.
    const pid_t ended = waitpid(pid_, &raw, WNOHANG);
    if (ended == pid_) {
      status_ = exitStatus(raw);
      return status_;
    }
    if (ended < 0 || std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(PollInterval);
  }
}

void ChildProcess::signal(int signal) const {
  // After reaping, the system may give the same pid to another process.
  if (started() && !status_) {
    kill(pid_, signal);
  }
}

int ChildProcess::stop(std::chrono::milliseconds grace) {
  if (!started()) {
    return 255;
  }
  if (status_) {
    return *status_;
  }
  kill(pid_, SIGTERM);
  if (auto status = wait(grace)) {
    return *status;
  }
  // SIGKILL cannot be caught, so the wait below may block.
  kill(pid_, SIGKILL);
  int raw = 0;
  waitpid(pid_, &raw, 0);
  status_ = exitStatus(raw);
  return *status_;
}

std::optional<std::string> waitForLine(const std::filesystem::path& file, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    std::ifstream in(file);
    std::string line;
    // Reaching the end of the file means the newline is not written yet; the half line is dropped
    // and the file read afresh.
    if (in && std::getline(in, line) && !in.eof()) {
      return line;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(PollInterval);
  }
}

}  // namespace ringway::tools
