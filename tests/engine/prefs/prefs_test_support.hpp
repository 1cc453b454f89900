#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {

/// A store file in a throw-away folder, with the log every store opened here writes to.
class PrefsTest : public ::testing::Test {
 protected:
  [[nodiscard]] std::filesystem::path file() const { return dir_.path() / rw::PreferenceStore::FileName; }
  [[nodiscard]] std::unique_ptr<rw::PreferenceStore> open() {
    return std::make_unique<rw::PreferenceStore>(file(), log_);
  }
  [[nodiscard]] std::size_t errors() const { return log_.count(rw::LogLevel::Error, ""); }
  [[nodiscard]] std::size_t warnings() const { return log_.count(rw::LogLevel::Warning, ""); }

  TempDir dir_;
  rw::Log log_;
};

[[nodiscard]] inline std::uint32_t bitsOf(float value) {
  return std::bit_cast<std::uint32_t>(value);
}

[[nodiscard]] std::string readBytes(const std::filesystem::path& file);
void writeBytes(const std::filesystem::path& file, const std::string& bytes);

/// Counters from /proc/self/io: system calls that read and that write, whatever their target.
struct IoCounters {
  std::uint64_t readCalls = 0;
  std::uint64_t writeCalls = 0;
};
[[nodiscard]] IoCounters ioCounters();

/// Runs `body` in a forked child (for process-wide limits and mounts of its own) and returns what
/// it reported; an empty report means every check in the child held.
[[nodiscard]] std::string runInChild(const std::function<std::string()>& body);

/// Collects failed checks in a child, where gtest assertions would go unseen.
class ChildChecks {
 public:
  void expect(bool holds, const std::string& what) {
    if (!holds) {
      failures_ << what << "; ";
    }
  }
  [[nodiscard]] std::string report() const { return failures_.str(); }

 private:
  std::ostringstream failures_;
};

/// What a child reports when the machine does not let it make the mounts a test needs.
inline constexpr std::string_view MountsRefused = "mounts refused: ";

/// Moves the calling process (a child from `runInChild`) into a mount namespace of its own, so
/// that its mounts vanish with it and are never seen outside. "" or the reason it failed.
[[nodiscard]] std::string enterOwnMountNamespace();
/// Mounts `folder` over itself read-only: writes fail with EROFS, for root too.
[[nodiscard]] std::string mountReadOnly(const std::filesystem::path& folder);
/// A tmpfs of `bytes` on `folder`: a disk that can really fill up.
[[nodiscard]] std::string mountSmallDisk(const std::filesystem::path& folder, std::size_t bytes);
[[nodiscard]] std::string unmount(const std::filesystem::path& folder);
/// Writes `file` until the disk under it has no space left.
[[nodiscard]] std::string fillDisk(const std::filesystem::path& file);

/// Makes the permission bits bind the calling thread even when it runs as root, by dropping the
/// capabilities that override them (root keeps them in its permitted set and gets them back when
/// the guard goes). For anyone else it changes nothing.
class PermissionBitsBindRoot {
 public:
  PermissionBitsBindRoot();
  ~PermissionBitsBindRoot();
  PermissionBitsBindRoot(const PermissionBitsBindRoot&) = delete;
  PermissionBitsBindRoot& operator=(const PermissionBitsBindRoot&) = delete;
  /// False when root's capabilities could not be dropped: the permission bits then do not bind.
  [[nodiscard]] bool binds() const { return binds_; }

 private:
  bool binds_ = true;
  bool dropped_ = false;
  std::uint32_t savedEffective_[2] = {};
};

}  // namespace ringway::testing
