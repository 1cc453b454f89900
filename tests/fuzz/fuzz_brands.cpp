// The brands reader over arbitrary downloaded text, for the brand the game starts with.
#include <pugixml.hpp>

#include "engine/core/engine.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ringway::fuzz::EngineHost host("ringway-fuzz-brands");
  const std::string_view text = ringway::fuzz::asText(data, size);
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) {
    return 0;
  }
  rw::Log log;
  rw::Engine engine(host.platform, host.prefs, log, 1);
  ringway::AdvertisementHandler::LoadBrandSettingsFromXMLDocument(engine, document, "RingwayGames");
  return 0;
}
