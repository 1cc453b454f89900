#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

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

}  // namespace ringway::testing
