// The advertisement settings reader over arbitrary downloaded text: the text is parsed and applied
// the way a download is, then every event is drawn once from the values read.
#include <pugixml.hpp>

#include "engine/core/engine.hpp"
#include "game/ads/ad_settings_document.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ringway::fuzz::EngineHost host("ringway-fuzz-ad-settings");
  const std::string_view text = ringway::fuzz::asText(data, size);
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) {
    return 0;
  }
  // A fresh engine each time keeps the log to this input's lines.
  rw::Log log;
  rw::Engine engine(host.platform, host.prefs, log, 1);
  ringway::AdvertisementHandler& handler = ringway::AdvertisementHandler::GetInstance(engine);
  if (ringway::AdSettingsDocument(document).holdsNothingKnown()) {
    return 0;
  }
  handler.LoadAdsSettingsFromXMLDocument(engine, document);
  for (int type = 0; type <= static_cast<int>(ringway::AdvertisementEventType::GameplayExitDialogue);
       ++type) {
    (void)handler.GetAdTypeToShowAtAdEvent(engine, static_cast<ringway::AdvertisementEventType>(type));
  }
  return 0;
}
