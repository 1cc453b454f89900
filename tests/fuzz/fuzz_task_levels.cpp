// The levels file reader over arbitrary text.
#include "game/levels/task_level_data.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ringway::parseTaskLevels(ringway::fuzz::asText(data, size));
  return 0;
}
