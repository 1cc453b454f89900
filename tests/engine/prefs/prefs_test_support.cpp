#include "tests/engine/prefs/prefs_test_support.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>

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
  if (!sawRead || !sawWrite) {
    throw std::runtime_error("/proc/self/io has no syscr/syscw counters");
  }
  return counters;
}

}  // namespace ringway::testing
