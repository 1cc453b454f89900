// The gameplay settings asset reader over arbitrary file contents: products, frame rate, level
// count and the daily-reward fields, then the product list as the shop reads it.
#include <fstream>

#include "game/ads/zolt_gameplay_settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ringway::fuzz::EngineHost host("ringway-fuzz-gameplay-settings");
  const std::filesystem::path file =
      host.folder.path() / (std::string(ringway::ZOLTGameplaySettings::ResourceName) + ".xml");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ringway::ZOLTGameplaySettings::UseResourceFolder(host.folder.path());
  (void)ringway::ZOLTGameplaySettings::getTotalNoOfLevels();
  for (const ringway::ProductRecord& product : ringway::ZOLTGameplaySettings::getProducts(host.prefs)) {
    (void)product.PurchasedCount;
  }
  (void)ringway::ZOLTGameplaySettings::TakeLoadReport();
  return 0;
}
