#include "game/levels/xml_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>

namespace ringway {
namespace {

std::string systemError(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

constexpr std::string_view ReplacementMark = ".tmp-";

/// Creates the temporary file only if nothing is at its name, and never through a link: a link
/// planted under that name must not make the game write to the link's target. A leftover of an
/// earlier process with the same id (a file or a link, never a folder) is unlinked first, which
/// removes the name only.
int createReplacement(const std::filesystem::path& temporary) {
  constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  int fd = ::open(temporary.c_str(), Flags, 0644);
  if (fd < 0 && errno == EEXIST) {
    struct stat found {};
    if (::lstat(temporary.c_str(), &found) == 0 && !S_ISDIR(found.st_mode) &&
        ::unlink(temporary.c_str()) == 0) {
      fd = ::open(temporary.c_str(), Flags, 0644);
    } else {
      errno = EEXIST;
    }
  }
  return fd;
}

/// The process id in a name "<file>.xml.tmp-<digits>", or 0. Only the game's own XML files are
/// replaced this way, so nothing else of that shape is ever taken for a leftover.
long replacementOwner(const std::string& name) {
  const std::size_t mark = name.rfind(ReplacementMark);
  if (mark == std::string::npos || !std::string_view(name).substr(0, mark).ends_with(".xml") || mark == 4) {
    return 0;
  }
  const std::string_view digits = std::string_view(name).substr(mark + ReplacementMark.size());
  long pid = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
  return error == std::errc() && end == digits.data() + digits.size() && pid > 0 ? pid : 0;
}

bool processIsGone(long pid) {
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::filesystem::path replacementPath(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += std::string(ReplacementMark) + std::to_string(::getpid());
  return temporary;
}

int removeStaleReplacements(const std::filesystem::path& folder) {
  int removed = 0;
  std::error_code error;
  std::filesystem::recursive_directory_iterator entries(folder, error);
  for (; !error && entries != std::filesystem::recursive_directory_iterator(); entries.increment(error)) {
    if (entries.depth() >= 3) {
      entries.disable_recursion_pending();
    }
    const std::filesystem::directory_entry& entry = *entries;
    std::error_code kind;
    if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
      continue;
    }
    const long owner = replacementOwner(entry.path().filename().string());
    // A replacement of a game still running (another window on the same folder) is left alone.
    if (owner != 0 && (owner == static_cast<long>(::getpid()) || processIsGone(owner)) &&
        ::unlink(entry.path().c_str()) == 0) {
      ++removed;
    }
  }
  return removed;
}

std::optional<std::string> replaceFileAtomically(const std::filesystem::path& path, std::string_view text) {
  const std::filesystem::path temporary = replacementPath(path);
  const int fd = createReplacement(temporary);
  if (fd < 0) {
    return systemError("cannot create " + temporary.string());
  }
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      std::string error = systemError("cannot write " + temporary.string());
      ::close(fd);
      ::unlink(temporary.c_str());
      return error;
    }
    written += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) {
    std::string error = systemError("cannot flush " + temporary.string());
    ::close(fd);
    ::unlink(temporary.c_str());
    return error;
  }
  ::close(fd);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    std::string error = systemError("cannot replace " + path.string());
    ::unlink(temporary.c_str());
    return error;
  }
  // Make the rename itself durable.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  if (const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return std::nullopt;
}

FileText readWholeFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return {std::nullopt, "cannot read " + path.string() + ": " + error.message()};
  }
  if (size > limit) {
    return {std::nullopt, path.string() + " is too large (" + std::to_string(size) + " bytes)"};
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return {std::nullopt, "cannot open " + path.string()};
  }
  std::ostringstream text;
  text << in.rdbuf();
  return {text.str(), {}};
}

std::string shortestFloatText(float value) {
  std::array<char, 32> buffer{};
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return error == std::errc() ? std::string(buffer.data(), end) : std::string("0");
}

}  // namespace ringway
