// The application identifiers asset reader ("ZOLT Ids") over arbitrary file contents: the
// package, brand, network ids and the settings server address.
#include <fstream>

#include "game/ads/zolt_settings.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const ringway::fuzz::ScratchFolder folder("ringway-fuzz-app-ids");
  const std::filesystem::path file =
      folder.path() / (std::string(ringway::ZOLTSettings::ResourceName) + ".xml");
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  ringway::ZOLTSettings::UseResourceFolder(folder.path());
  (void)ringway::ZOLTSettings::IsPlaceholder(ringway::ZOLTSettings::getUNITY_ADS_ANDROID());
  if (const auto& brand = ringway::ZOLTSettings::getBrand()) {
    (void)brand->BrandName.size();
  }
  (void)ringway::ZOLTSettings::getADS_SERVER_URL();
  (void)ringway::ZOLTSettings::TakeLoadReport();
  return 0;
}
