/*
 * Gives tests raw file access, I/O call counts, a forked child, and disks that refuse writes or
 * run full. The mount helpers return an empty string on success and the reason otherwise, so a
 * body given to runInChild can pass their text straight back through the pipe. In that child
 * enterOwnMountNamespace has to come first, or later mounts land in the namespace the tests share.
 * The capability guard stands apart: it changes the calling thread and restores it on destruction.
 */
#include "tests/engine/prefs/prefs_test_support.hpp"

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace ringway::testing {

std::string readBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

IoCounters ioCounters() {
  std::ifstream in("/proc/self/io");
  IoCounters counters;
  std::string name;
  std::uint64_t value = 0;
  bool sawRead = false;
  bool sawWrite = false;
  while (in >> name >> value) {
    if (name == "syscr:") {
      counters.readCalls = value;
      sawRead = true;
    } else if (name == "syscw:") {
      counters.writeCalls = value;
      sawWrite = true;
    }
  }
  // An unreadable file ends here too: the loop never runs, both flags stay false, and zeros are
  // not taken for real counts.
  if (!sawRead || !sawWrite) {
    throw std::runtime_error("/proc/self/io has no syscr/syscw counters");
  }
  return counters;
}

std::string runInChild(const std::function<std::string()>& body) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) {
    return "pipe failed";
  }
  const pid_t child = fork();
  if (child < 0) {
    return "fork failed";
  }
  if (child == 0) {
    close(pipeFds[0]);
    const std::string report = body();
    const ssize_t written = write(pipeFds[1], report.data(), report.size());
    // _exit skips the exit handlers and stream flushing inherited from the test process. An empty
    // report writes 0 bytes, which matches its size, so it exits with 0.
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  // The parent must drop its copy of the write end, or the read loop would never see end of file.
  // Draining before waitpid also lets a report larger than the pipe buffer through.
  close(pipeFds[1]);
  std::string report;
  char buffer[256];
  for (ssize_t got = 0; (got = read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    report.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    // This is the raw wait status: exit code 1 shows as 256, death by signal 9 as 9.
    report += " (child ended with status " + std::to_string(status) + ")";
  }
  return report;
}

namespace {

std::string failed(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

}  // namespace

std::string enterOwnMountNamespace() {
  if (unshare(CLONE_NEWNS) != 0) {
    return std::string(MountsRefused) + failed("unshare");
  }
  // Without this, mounts made here would still propagate to the namespace the tests run in.
  if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    return std::string(MountsRefused) + failed("making mounts private");
  }
  return {};
}

std::string mountReadOnly(const std::filesystem::path& folder) {
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0) {
    return std::string(MountsRefused) + failed("bind mount");
  }
  // A new bind mount ignores MS_RDONLY, hence the second call. MS_BIND beside MS_REMOUNT limits
  // the change to this mount.
  if (mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
    return std::string(MountsRefused) + failed("read-only remount");
  }
  return {};
}

std::string mountSmallDisk(const std::filesystem::path& folder, std::size_t bytes) {
  const std::string options = "size=" + std::to_string(bytes);
  if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    return std::string(MountsRefused) + failed("tmpfs mount");
  }
  return {};
}

std::string unmount(const std::filesystem::path& folder) {
  return umount(folder.c_str()) == 0 ? std::string() : failed("umount");
}

std::string fillDisk(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) {
    return failed("creating the filler");
  }
  // Whole pages first, then single bytes for whatever is left.
  const std::vector<char> block(4096, 'f');
  std::string result = "the disk never filled up";
  for (std::size_t size : {block.size(), std::size_t{1}}) {
    while (true) {
      const ssize_t written = ::write(fd, block.data(), size);
      // Only ENOSPC counts as full; a short write is progress and the loop goes on. The
      // single-byte pass runs last and so decides the result.
      if (written < 0 && errno == ENOSPC) {
        result.clear();
        break;
      }
      if (written <= 0) {
        result = failed("filling the disk");
        break;
      }
    }
  }
  ::close(fd);
  return result;
}

namespace {

/// The capabilities that let root ignore permission bits on files and folders.
constexpr std::uint32_t PermissionOverrides =
    (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH) | (1U << CAP_FOWNER);

bool capabilities(__user_cap_data_struct (&data)[2], bool set) {
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

}  // namespace

PermissionBitsBindRoot::PermissionBitsBindRoot() {
  if (geteuid() != 0) {
    return;
  }
  __user_cap_data_struct data[2] = {};
  // Pessimistic from here on: for root, binds_ turns true again only once the reduced set is in
  // force.
  binds_ = false;
  if (!capabilities(data, false)) {
    return;
  }
  savedEffective_[0] = data[0].effective;
  savedEffective_[1] = data[1].effective;
  // All three capabilities have numbers below 32, so they sit in the first word. Only the
  // effective set shrinks; clearing the permitted bits would make the restore impossible.
  data[0].effective &= ~PermissionOverrides;
  dropped_ = capabilities(data, true);
  binds_ = dropped_;
}

PermissionBitsBindRoot::~PermissionBitsBindRoot() {
  if (!dropped_) {
    return;
  }
  __user_cap_data_struct data[2] = {};
  // The current sets are read afresh so that only the effective words are put back.
  if (capabilities(data, false)) {
    data[0].effective = savedEffective_[0];
    data[1].effective = savedEffective_[1];
    (void)capabilities(data, true);
  }
}

}  // namespace ringway::testing
