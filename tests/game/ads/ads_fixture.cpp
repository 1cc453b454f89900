/*
 * Sets up the advertising framework on a test engine and steps it frame by frame, with downloads
 * answered by the scripted fetcher. A test normally calls install, then the serve functions, then
 * loadAdScene and finally startUp; apply skips the download and hands a document straight to the
 * shared handler. The free functions build small settings texts and move whole files in and out.
 */
#include "tests/game/ads/ads_fixture.hpp"

#include <fstream>
#include <pugixml.hpp>
#include <sstream>

#include "game/ads/advertisement_handler.hpp"
#include "game/ads/place_ad_framework.hpp"

namespace ringway::testing {

AdFrameworkSettings AdsFixture::defaults() {
  AdFrameworkSettings settings;
  settings.assetFolder = assets();
  settings.serverOverride = Server;
  // The fetcher is shared with the fixture, so files served after install still reach the
  // framework.
  settings.fetcher = fetcher;
  // Frames here run flat out: a decode on a worker would let game time race past it.
  settings.decodePicturesOnWorker = false;
  return settings;
}

AdFramework& AdsFixture::install(AdFrameworkSettings settings) {
  // Each install points the member at the newest framework, which lets a test call install again
  // to play the next run.
  framework = &installAdFramework(engine(), std::move(settings));
  return *framework;
}

void AdsFixture::apply(const std::string& xml) {
  pugi::xml_document document;
  // A failed ASSERT leaves only this helper, so the calling test still runs on after a malformed
  // document.
  ASSERT_TRUE(document.load_string(xml.c_str())) << xml;
  AdvertisementHandler::GetInstance(engine()).LoadAdsSettingsFromXMLDocument(engine(), document);
}

void AdsFixture::loadAdScene(const std::string& name, const std::function<void(rw::Scene&)>& extra) {
  // `extra` is captured by value, so the scene builder does not depend on the caller's argument
  // staying alive. It runs after placeAdFramework and can therefore rely on the framework's
  // objects being there.
  loadScene(name, [extra](rw::Scene& scene) {
    placeAdFramework(scene);
    if (extra) {
      extra(scene);
    }
  });
}

bool AdsFixture::framesUntil(const std::function<bool()>& done, int limit) {
  // The condition is tested before each frame and once more after the last. With a limit of 2 that
  // is test, frame, test, frame, test, so a condition met on the final frame still counts.
  for (int i = 0; i < limit; ++i) {
    if (done()) {
      return true;
    }
    frames(1);
  }
  return done();
}

void AdsFixture::startUp() {
  ASSERT_TRUE(framesUntil([this] { return log().count("All Ads Are Loaded") > 0; }))
      << "start-up never ended";
  frames(10);  // the networks answer within a few frames
}

void AdsFixture::serveSample(const std::string& name) {
  // `name` serves both as the end of the address and as the path below the sample folder, so it
  // must be relative.
  fetcher->serve(std::string(Server) + name, readText(sampleServer() / name));
}

void AdsFixture::serveSampleSettings() {
  serveSample("advertisement_settings/com.ringway.game.xml");
  serveSample("advertisement_settings/ApplicationBrands.xml");
}

std::string settingsXml(const std::string& body) {
  return "<?xml version=\"1.0\"?>\n<AdvertisementSettings>\n" + body + "\n</AdvertisementSettings>\n";
}

std::string oneEventXml(const std::string& network, int skipCount) {
  return settingsXml("<Advertisement Name=\"GameComplete\"><SkipCount>" + std::to_string(skipCount) +
                     "</SkipCount><AdvertisementType Name=\"" + network +
                     "\"><Percentage>100</Percentage></AdvertisementType></Advertisement>");
}

std::string readText(const std::filesystem::path& file) {
  // Binary mode leaves line ends untouched, so tests can compare files byte for byte.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  // An existing file is overwritten. The unnamed stream closes at the end of the statement, so the
  // text is written out before the function returns.
  std::ofstream(file, std::ios::binary) << text;
}

}  // namespace ringway::testing
