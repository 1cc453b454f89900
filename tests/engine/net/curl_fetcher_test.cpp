/*
 * Runs the curl-based fetcher against a real HTTP server on the loopback interface, with one route
 * per kind of reply. `get` hands back a download at once; the tests poll it until it is done and
 * then read the reply, whose `ok`, status, body and error text describe the outcome. Failures are
 * covered from several sides: error statuses, cut-off or oversized replies, redirects, timeouts
 * and refused addresses. The last test destroys the fetcher while transfers are still open.
 */
#include "engine/net/curl_fetcher.hpp"

#include <gmock/gmock.h>

#include <memory>

#include "tests/engine/net/download_wait.hpp"
#include "tests/engine/net/loopback_server.hpp"

namespace ringway::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class CurlFetcherTest : public ::testing::Test {
 protected:
  // Routes are set up here, before a test can send a request.
  CurlFetcherTest() {
    auto& http = server.http();
    http.Get("/ok",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("<a/>", "text/xml"); });
    http.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    http.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
      res.status = 500;
      res.set_content("oops", "text/plain");
    });
    // Holds the reply until the server is released, which in these tests happens in the server's
    // destructor. A request to this route therefore ends by timeout or with the fetcher.
    http.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
      server.waitForRelease();
      res.set_content("late", "text/plain");
    });
    http.Get("/truncated", [](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(1000, "text/xml", [](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write("<AdvertisementSettings>", 23);
        return false;  // closes the connection 977 bytes short
      });
    });
    // Four times the 1024 bytes that `fetch` allows by default, with the length known from the
    // start.
    http.Get("/big", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(std::string(4096, 'x'), "text/plain");
    });
    // A chunked reply announces no length, so the size limit can't be judged from the headers and
    // has to be applied as data arrives. If read to the end it would be 64 blocks of 1024 bytes.
    http.Get("/big-chunked", [](const httplib::Request&, httplib::Response& res) {
      res.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
        if (offset >= std::size_t{64} * 1024) {
          sink.done();
          return true;
        }
        const std::string block(1024, 'y');
        sink.write(block.data(), block.size());
        return true;
      });
    });
    http.Get("/to-file",
             [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
    http.Get("/to-ok", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/ok"); });
  }

  rw::net::HttpReply fetch(const std::string& path, std::size_t maxBytes = 1024,
                           std::chrono::milliseconds total = std::chrono::seconds(10)) {
    rw::net::Download download =
        fetcher->get(rw::net::HttpGet{server.url(path), maxBytes, std::chrono::seconds(5), total});
    EXPECT_TRUE(waitDone(download)) << path;
    return download.reply();
  }

  // Declared before the fetcher and so destroyed after it: open transfers end first, and then the
  // server releases its blocked handlers and joins its thread.
  LoopbackServer server;
  std::unique_ptr<rw::net::CurlFetcher> fetcher = std::make_unique<rw::net::CurlFetcher>();
};

TEST_F(CurlFetcherTest, AWholeReplyArrivesWithItsStatus) {
  const rw::net::HttpReply reply = fetch("ok");
  EXPECT_TRUE(reply.ok) << reply.error;
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "<a/>");
  EXPECT_TRUE(reply.error.empty());
  EXPECT_TRUE(fetch("to-ok").ok) << "a redirect to another http address is followed";
}

TEST_F(CurlFetcherTest, FailuresCarryTheirReasonAndStatus) {
  // A failed reply keeps the status that had arrived: a truncated or oversized one still says 200,
  // and the refused redirect keeps its own 302. The status alone therefore doesn't tell success;
  // `ok` does.
  const struct {
    const char* path;
    long status;
    const char* error;
  } cases[] = {
      {"missing", 404, "HTTP status 404"},
      {"broken", 500, "HTTP status 500"},
      {"truncated", 200, "transfer closed"},
      {"big", 200, "reply larger than 1024 bytes"},
      {"big-chunked", 200, "reply larger than 1024 bytes"},
      {"to-file", 302, "file"},
  };
  for (const auto& c : cases) {
    const rw::net::HttpReply reply = fetch(c.path);
    EXPECT_FALSE(reply.ok) << c.path;
    EXPECT_EQ(reply.status, c.status) << c.path;
    EXPECT_THAT(reply.error, HasSubstr(c.error)) << c.path;
    EXPECT_LE(reply.body.size(), 1024U) << c.path;
  }
  EXPECT_THAT(fetch("to-file").body, Not(HasSubstr("root:"))) << "the file: target is never read";
}

TEST_F(CurlFetcherTest, AReplySlowerThanTheTimeoutFailsWithoutHoldingTheCaller) {
  // The 300 ms limit covers the whole transfer. The server accepts the connection and then stays
  // silent, so the 5 s value beside it doesn't help to end this one.
  rw::net::Download download = fetcher->get(
      rw::net::HttpGet{server.url("slow"), 1024, std::chrono::seconds(5), std::chrono::milliseconds(300)});
  EXPECT_FALSE(download.done()) << "get returns before any reply";
  ASSERT_TRUE(waitDone(download));
  EXPECT_FALSE(download.reply().ok);
  EXPECT_THAT(download.reply().error, HasSubstr("timed out"));
}

TEST_F(CurlFetcherTest, OnlyHttpAddressesAreRequested) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "", "javascript:1"}) {
    const rw::net::Download download = fetcher->get(rw::net::HttpGet{url});
    // Checked without polling: a refused address gives a download that is already done when `get`
    // returns.
    ASSERT_TRUE(download.done()) << url;
    EXPECT_FALSE(download.reply().ok);
    EXPECT_THAT(download.reply().error, HasSubstr("only http and https"));
  }
}

TEST_F(CurlFetcherTest, ANothingListeningAddressFails) {
  const rw::net::Download download = fetcher->get(rw::net::HttpGet{"http://127.0.0.1:1/x"});
  ASSERT_TRUE(waitDone(download));
  EXPECT_FALSE(download.reply().ok);
  // No HTTP reply was received, so there is no status to report and the error text has to carry
  // the reason.
  EXPECT_EQ(download.reply().status, 0);
  EXPECT_FALSE(download.reply().error.empty());
}

TEST_F(CurlFetcherTest, AbandonedAndPendingTransfersEndWithTheFetcher) {
  { const rw::net::Download dropped = fetcher->get(rw::net::HttpGet{server.url("slow")}); }
  // Stays open alongside the dropped one, whose handle is already gone while its transfer is still
  // held by the server.
  const rw::net::Download pending = fetcher->get(rw::net::HttpGet{server.url("slow")});
  fetcher.reset();  // must not wait for the server
  // Destroying the fetcher completes the open download as failed, so code that still polls the
  // handle doesn't wait forever.
  EXPECT_TRUE(pending.done());
  EXPECT_FALSE(pending.reply().ok);
}

}  // namespace
}  // namespace ringway::testing
