// The start-up downloads against a real HTTP server on loopback that misbehaves in every way a
// settings server can.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "game/ads/ad_initializer.hpp"
#include "game/ads/advertisement_handler.hpp"
#include "tests/engine/net/loopback_server.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

// What the server does to the request for the game's own settings file; the brand list is served
// properly in each case.
enum class Fault {
  None,
  Missing,
  ServerError,
  Slow,
  Truncated,
  Oversized,
  NotXml,
  WrongShape,
  RedirectToFile
};

// One row of the table at the end. The event count tells which source won: 10 for the game's own
// file, 4 for the brand's fallback, 1 for the copy already on disk.
struct DownloadCase {
  const char* name;
  Fault package;
  /// Whether the brand's fallback file is there.
  bool fallback;
  /// A line that must be logged (at error level when `error`).
  const char* expected;
  bool error;
  /// Events in force afterwards: 1 for the last good local copy.
  std::size_t events;
};

class SettingsDownloadTest : public AdsFixture, public ::testing::WithParamInterface<DownloadCase> {
 protected:
  void SetUp() override {
    const DownloadCase& c = GetParam();
    auto& http = server.http();
    const std::string folder = (sampleServer() / "advertisement_settings").string();
    // The handlers run later, when requests arrive and SetUp has returned, so they capture the
    // case and the folder by value.
    http.Get("/advertisement_settings/com.ringway.game.xml",
             [this, c, folder](const httplib::Request&, httplib::Response& res) {
               misbehave(c.package, folder, res);
             });
    http.Get("/advertisement_settings/Default_RingwayGames.xml",
             [c, folder](const httplib::Request&, httplib::Response& res) {
               // With the fallback present, "not XML" and "wrong shape" still end with 1 event and
               // not 4: the fallback stands in for a missing file, not for a bad one.
               if (c.fallback) {
                 res.set_content(readText(folder + "/Default_RingwayGames.xml"), "text/xml");
               } else {
                 res.status = 404;
               }
             });
    http.Get("/advertisement_settings/ApplicationBrands.xml",
             [folder](const httplib::Request&, httplib::Response& res) {
               res.set_content(readText(folder + "/ApplicationBrands.xml"), "text/xml");
             });

    // Written before install and the scene load, so that start-up finds a good copy from an
    // earlier session. It holds a single event, for Vungle.
    writeText(localCopy(), lastGood);
    AdFrameworkSettings settings = defaults();
    settings.fetcher = nullptr;  // libcurl
    settings.serverOverride = server.base();
    // Short, so the Slow case gives up quickly, yet it has to outlast the 30 frames the test runs
    // while the reply is held.
    settings.totalTimeout = std::chrono::milliseconds(400);
    install(std::move(settings));
  }

  void misbehave(Fault fault, const std::string& folder, httplib::Response& res) {
    switch (fault) {
      case Fault::None:
        res.set_content(readText(folder + "/com.ringway.game.xml"), "text/xml");
        break;
      case Fault::Missing:
        res.status = 404;
        break;
      case Fault::ServerError:
        res.status = 500;
        res.set_content("<h1>Internal Server Error</h1>", "text/html");
        break;
      case Fault::Slow:
        // Blocks this handler until the test calls release(), which comes after the client has
        // timed out.
        server.waitForRelease();
        res.set_content(readText(folder + "/com.ringway.game.xml"), "text/xml");
        break;
      case Fault::Truncated:
        // Promises 4000 bytes, sends the 58 of this text and returns false to break off, so the
        // client sees a transfer cut short rather than a short document.
        res.set_content_provider(4000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
          sink.write("<AdvertisementSettings><Advertisement Name=\"GameComplete\">", 58);
          return false;
        });
        break;
      case Fault::Oversized:
        // 2U << 20U is 2097152 blanks, twice the 1048576 bytes a reply may have. They are wrapped
        // in settings markup, so size is the reason to refuse it.
        res.set_content(settingsXml(std::string(2U << 20U, ' ')), "text/xml");
        break;
      case Fault::NotXml:
        res.set_content("Service temporarily unavailable, try again later", "text/plain");
        break;
      case Fault::WrongShape:
        // Well formed, unlike the plain text of NotXml, so it passes the parser and has to be
        // refused for what it contains.
        res.set_content("<html><body><h1>It works!</h1></body></html>", "text/html");
        break;
      case Fault::RedirectToFile:
        // The target is the real settings file with its ten events, so following the redirect
        // would show up as 10 instead of 1.
        res.set_redirect("file://" + folder + "/com.ringway.game.xml");
        break;
    }
  }

  /// Runs frames, with real time passing, until `text` is logged or 15 s have gone.
  bool framesUntilLogged(const std::string& text) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (log().count(text) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        return false;
      }
      // A frame lets the game pick up what has arrived, and the sleep gives the transfer real time
      // without a busy loop.
      frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  const std::string lastGood = oneEventXml("Vungle");
  LoopbackServer server;
};

TEST_P(SettingsDownloadTest, TheGameKeepsRunningAndKeepsItsLastGoodSettings) {
  const DownloadCase& c = GetParam();
  loadAdScene();
  ASSERT_TRUE(log().containsSinceMark("Requesting For Online File"));
  if (c.package == Fault::Slow) {
    // The server holds its reply: frames go on meanwhile, each returning at once.
    frames(30);
    EXPECT_FALSE(log().containsSinceMark("No Ads File With Package Name Found")) << "still waiting";
    EXPECT_FALSE(AdInitializer::initialized);
  }

  ASSERT_TRUE(framesUntilLogged("All Ads Are Loaded")) << c.name;
  EXPECT_TRUE(AdInitializer::initialized);
  // Cases marked as errors need the line at error level; for the others a line at any level will
  // do.
  const std::size_t found = c.error ? log().count(rw::LogLevel::Error, c.expected) : log().count(c.expected);
  EXPECT_GE(found, 1U) << c.name << ": " << c.expected;
  EXPECT_EQ(AdvertisementHandler::GetInstance(engine()).AdEvents.size(), c.events) << c.name;
  if (c.events == 1) {
    EXPECT_EQ(readText(localCopy()), lastGood) << c.name << ": the last good copy stays";
    EXPECT_EQ(AdvertisementHandler::GetInstance(engine()).AdEvents[0].Advertisements[0].Type,
              AdvertisementType::Vungle);
  } else {
    // Reached by the served file and by the fallback alike: either one overwrites the local copy.
    EXPECT_NE(readText(localCopy()), lastGood) << c.name << ": the download replaces the copy";
  }
  ASSERT_TRUE(AdInitializer::SelectedBrand);
  EXPECT_EQ(AdInitializer::SelectedBrand->BrandName, "RingwayGames");
  // Frees the handler that the Slow case leaves blocked in waitForRelease.
  server.release();
}

constexpr const char* Lost = "Error Retrieving Server Ads File";

INSTANTIATE_TEST_SUITE_P(
    Faults, SettingsDownloadTest,
    ::testing::Values(
        DownloadCase{"served", Fault::None, false, "Tring To Read From", false, 10},
        DownloadCase{"missing, then fallback", Fault::Missing, true,
                     "No Ads File With Package Name Found  Trying To Read Default XML File With Path ", false,
                     4},
        DownloadCase{"server error", Fault::ServerError, false, Lost, true, 1},
        DownloadCase{"slower than the timeout", Fault::Slow, false, "timed out", false, 1},
        DownloadCase{"truncated", Fault::Truncated, false, Lost, true, 1},
        DownloadCase{"oversized", Fault::Oversized, false, "reply larger than 1048576 bytes", false, 1},
        DownloadCase{"not XML", Fault::NotXml, true, "Downloaded Ads File Is Not Well-Formed XML", true, 1},
        DownloadCase{"wrong shape", Fault::WrongShape, true,
                     "Downloaded Ads File Holds No Advertisement Settings", true, 1},
        DownloadCase{"redirect to file:", Fault::RedirectToFile, false, "Protocol \"file\" not supported",
                     false, 1}),
    [](const ::testing::TestParamInfo<DownloadCase>& info) {
      // Test names may hold just letters, digits and underscores, so "missing, then fallback"
      // becomes "missingthenfallback". Case names have to stay distinct once stripped this way.
      std::string name;
      for (const char* p = info.param.name; *p != '\0'; ++p) {
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) {
          name += *p;
        }
      }
      return name;
    });

}  // namespace
}  // namespace ringway::testing
