// The vehicles file reader over arbitrary text.
#include "game/vehicles/vehicle_catalog.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)ringway::parseVehicleCatalog(ringway::fuzz::asText(data, size));
  return 0;
}
