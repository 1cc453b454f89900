// Advertising framework: applying a large settings file, and one display point end to end with
// the sandbox networks (choose, time gate, show, close, reload).
#include <benchmark/benchmark.h>

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/bench_support.hpp"
#include "engine/core/engine.hpp"
#include "engine/net/scripted_fetcher.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/ad_framework.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "game/ads/place_ad_framework.hpp"

namespace {

// The generated file has this many Advertisement elements but only ten names to share, so each
// name occurs 20 times.
constexpr int EventCount = 200;
/// Sessions are renewed this often so that the engine's log (which keeps every line) stays small.
constexpr int IterationsPerSession = 4096;

// Builds the text in memory from fixed tables, so each run parses the same bytes and no file
// reading is measured.
std::string largeSettingsFile() {
  static const char* const Networks[] = {"Admob",    "UnityAd", "Chartboost", "AppLovin",
                                         "AdColony", "Vungle",  "IconAd"};
  static const char* const Events[] = {
      "GameStart",    "PlayButtonPress", "SelectionScene", "GameplayStart",        "GamePause",
      "GameComplete", "GameFail",        "GameplayHome",   "MainMenuExitDialogue", "GameplayExitDialogue"};
  std::string xml =
      "<?xml version=\"1.0\"?>\n<AdvertisementSettings>\n"
      "<ApplicationBrandName Value=\"RingwayGames\"/><AdShowDelay Value=\"60\"/>\n"
      "<AdvertisementIcons><DelayPerAd Value=\"5\"/><Icons>"
      "<IconAd><Icon Value=\"http://a/1.png\"/><PlayStoreURL Value=\"https://s/1\"/></IconAd>"
      "<IconAd><Icon Value=\"http://a/2.png\"/><PlayStoreURL Value=\"https://s/2\"/></IconAd>"
      "</Icons></AdvertisementIcons>\n";
  // For i = 4 this writes GamePause with a skip count of 1 and the networks AdColony, Vungle and
  // IconAd at 20, 30 and 40 percent.
  for (int i = 0; i < EventCount; ++i) {
    xml += "<Advertisement Name=\"" + std::string(Events[i % 10]) + "\"><SkipCount>" + std::to_string(i % 3) +
           "</SkipCount>";
    for (int j = 0; j < 3; ++j) {
      xml += "<AdvertisementType Name=\"" + std::string(Networks[(i + j) % 7]) + "\"><Percentage>" +
             std::to_string(20 + 10 * j) + "</Percentage></AdvertisementType>";
    }
    xml += "</Advertisement>\n";
  }
  xml +=
      "<FailureStack><AdvertisementType Name=\"Vungle\"/><AdvertisementType Name=\"UnityAd\"/>"
      "<AdvertisementType Name=\"Admob\"/></FailureStack>\n"
      "<AdvertisementIDs><AdvertisementID Name=\"Admob\"><AdvertisementIDName Name=\"AdmobAdUnitBannerID\">"
      "<Value>ca-app-pub-1/1</Value></AdvertisementIDName></AdvertisementID></AdvertisementIDs>\n"
      "<PrivacyDialogue><Text>t</Text><PrivacyURL>https://p</PrivacyURL></PrivacyDialogue>\n"
      "</AdvertisementSettings>\n";
  return xml;
}

/// A headless engine with the framework installed over a scripted settings server.
struct Session {
  // The member initialisers have run before this body, so the engine and the fetcher already
  // exist. The fetcher is shared with the framework, which lets a benchmark add replies through
  // the session afterwards.
  explicit Session(ringway::SandboxTiming timing = {}) {
    ringway::AdFrameworkSettings settings;
    settings.assetFolder = std::filesystem::path(RINGWAY_ASSET_DIR);
    settings.serverOverride = "http://ads.bench/";
    settings.fetcher = fetcher;
    settings.sandbox = timing;
    framework = &ringway::installAdFramework(engine, std::move(settings));
  }
  ringway::bench::EngineHost host;
  // Must stay declared after host, which it is initialised from; members are built in declaration
  // order.
  rw::Engine& engine = host.engine();
  std::shared_ptr<rw::net::ScriptedFetcher> fetcher = std::make_shared<rw::net::ScriptedFetcher>();
  ringway::AdFramework* framework = nullptr;
};

// Times parsing the XML together with applying it. Passes within a session apply the same settings
// again on top of the earlier ones, not to a fresh handler.
void BM_ApplySettingsFile200Events(benchmark::State& state) {
  const std::string text = largeSettingsFile();
  std::unique_ptr<Session> session;
  int left = 0;
  for (auto _ : state) {
    // Starting from zero makes the first pass build a session. Each session then serves 4097
    // passes: the one that builds it and the 4096 that count left down to zero.
    if (left-- == 0) {
      state.PauseTiming();
      // The old session is destroyed before its successor is made, so two never exist together,
      // and the pause keeps both steps out of the timing.
      session.reset();
      session = std::make_unique<Session>();
      // This first call is made while the clock is paused, so whatever it sets up is not charged
      // to the measured pass.
      ringway::AdvertisementHandler::GetInstance(session->engine);
      left = IterationsPerSession;
      state.ResumeTiming();
    }
    pugi::xml_document document;
    document.load_buffer(text.data(), text.size());
    ringway::AdvertisementHandler::GetInstance(session->engine)
        .LoadAdsSettingsFromXMLDocument(session->engine, document);
    // Makes the applied events count as used, so the compiler cannot discard the work that
    // produced them.
    benchmark::DoNotOptimize(ringway::AdvertisementHandler::GetInstance(session->engine).AdEvents.data());
  }
  // The text has the same size on every pass, so bytes are simply passes times size, reported as
  // throughput.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ApplySettingsFile200Events)->Unit(benchmark::kMicrosecond);

/// A session whose networks are up, with "GameComplete" served by AdMob alone.
std::unique_ptr<Session> startedSession() {
  // Responses take no time and nothing closes by itself, so the overlay stays up until the
  // benchmark closes it and no pass depends on waiting.
  ringway::SandboxTiming instant;
  instant.responseSeconds = 0.0;
  instant.autoCloseSeconds.reset();
  auto session = std::make_unique<Session>(instant);
  // The reply is registered before the scene that places the framework is loaded, so it is ready
  // when the settings are requested. One network at 100 percent with no skips keeps the passes
  // alike.
  session->fetcher->serve("http://ads.bench/advertisement_settings/com.ringway.game.xml",
                          "<S><Advertisement Name=\"GameComplete\"><SkipCount>0</SkipCount>"
                          "<AdvertisementType Name=\"Admob\"><Percentage>100</Percentage></AdvertisementType>"
                          "</Advertisement></S>");
  session->engine.scenes().add("Bench", [](rw::Scene& scene) { ringway::placeAdFramework(scene); });
  session->engine.scenes().load("Bench");
  // Twenty frames, a third of a second of game time, let the start-up finish. Success is not
  // checked here; the shown counter would drop below 1 if no interstitial were ready.
  for (int i = 0; i < 20; ++i) {
    session->engine.tick(1.0F / 60.0F);
  }
  session->engine.time().time = 1.0e6;  // far past the time gate's delay
  return session;
}

void BM_DisplayPointWithSandbox(benchmark::State& state) {
  std::unique_ptr<Session> session;
  int left = 0;
  std::int64_t shown = 0;
  for (auto _ : state) {
    // The same countdown as in the settings benchmark, with the longer start-up of startedSession
    // also kept outside the timing.
    if (left-- == 0) {
      state.PauseTiming();
      session.reset();
      session = startedSession();
      left = IterationsPerSession;
      state.ResumeTiming();
    }
    // This value is static, so it outlasts a pass and even a session. Without the reset, the time
    // recorded by one show could make the gate hold back the next.
    ringway::AdInitializer::LastTime = -1.0;
    ringway::AdInitializer::ShowGameCompleteScreenAdd(session->engine);  // choose, gate, show
    // Fetched on every pass because a renewed session brings a new framework and sandbox.
    ringway::AdSandbox& sandbox = session->framework->sandbox();
    // Must be read between showing and closing, the only time in a pass when the overlay can be
    // up.
    shown += sandbox.screen().overlayShown() ? 1 : 0;
    sandbox.closeOverlay();  // the close button: the interstitial is requested again
    // Leaves a loaded interstitial for the next pass; without it the next display point would have
    // none ready.
    sandbox.deliverDue();    // and arrives
  }
  // 1 when every display point showed its interstitial (rather than ending in the failure chain).
  state.counters["shown"] = static_cast<double>(shown) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DisplayPointWithSandbox)->Unit(benchmark::kMicrosecond);

}  // namespace
