/*
 * Checks a fetcher that wraps another one and publishes replies at set times on a clock supplied
 * by the caller. `get` starts the inner transfer, and `settle` publishes what is due by that
 * clock, blocking in real time if a due transfer hasn't ended. The tests move the clock by hand
 * and use an inner fetcher that answers at once, late or never.
 */
#include "engine/net/lockstep_fetcher.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/net/scripted_fetcher.hpp"

namespace ringway::testing {
namespace {

using namespace std::chrono_literals;

/// Answers every request from a thread of its own after `delay` (never, for a negative delay), so
/// the bytes arrive on their own schedule, as over a network.
class LateFetcher final : public rw::net::HttpFetcher {
 public:
  explicit LateFetcher(std::chrono::milliseconds delay) : delay_(delay) {}
  // Joins the answering threads, so destruction can take up to the longest delay.
  ~LateFetcher() override {
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }
  LateFetcher(const LateFetcher&) = delete;
  LateFetcher& operator=(const LateFetcher&) = delete;

  rw::net::Download get(rw::net::HttpGet request) override {
    auto state = std::make_shared<rw::net::DownloadState>(request.url);
    if (delay_ >= 0ms) {
      // The thread holds its own share of the state and a copy of the delay, so it can complete
      // the download even if the caller has dropped its handle.
      threads_.emplace_back([state, delay = delay_] {
        std::this_thread::sleep_for(delay);
        state->complete(rw::net::HttpReply{true, 200, "late", {}});
      });
    }
    return rw::net::Download(state);
  }

 private:
  std::chrono::milliseconds delay_;
  std::vector<std::thread> threads_;
};

struct LockstepFetcherTest : ::testing::Test {
  double now = 0.0;
  std::function<double()> clock() {
    // Reads `now` through the fixture at each call, so a test moves time by assigning to it.
    return [this] { return now; };
  }
};

TEST_F(LockstepFetcherTest, BytesAlreadyHereStayUnseenUntilTheReleaseTime) {
  auto scripted = std::make_shared<rw::net::ScriptedFetcher>();
  scripted->serve("http://a/x", "body");
  rw::net::LockstepFetcher fetcher(scripted, clock(), 250ms);

  const rw::net::Download download = fetcher.get({"http://a/x"});
  // The reply is already there, but 0.2 s is short of the 250 ms release time; at 0.25 s it is
  // exactly due.
  now = 0.2;
  fetcher.settle();
  EXPECT_FALSE(download.done()) << "published before its release time";
  now = 0.25;
  fetcher.settle();
  ASSERT_TRUE(download.done());
  EXPECT_TRUE(download.reply().ok);
  EXPECT_EQ(download.reply().body, "body");
  EXPECT_EQ(fetcher.pending(), 0U);
}

TEST_F(LockstepFetcherTest, ALateTransferIsWaitedForAtItsReleaseTime) {
  auto late = std::make_shared<LateFetcher>(60ms);
  rw::net::LockstepFetcher fetcher(late, clock(), 0ms);

  const rw::net::Download download = fetcher.get({"http://a/slow"});
  // With no release delay the request is due at once, while its bytes need 60 ms of real time.
  // `settle` has to block for them, since `now` never moves here.
  fetcher.settle();
  ASSERT_TRUE(download.done()) << "the run stepped on without the transfer";
  EXPECT_EQ(download.reply().body, "late");
}

TEST_F(LockstepFetcherTest, ATransferThatNeverEndsFailsAfterItsOwnTimeout) {
  auto never = std::make_shared<LateFetcher>(-1ms);
  rw::net::LockstepFetcher fetcher(never, clock(), 0ms);

  rw::net::HttpGet request{"http://a/hang"};
  // Runs out in real time: `now` stays at 0 throughout, so the caller's clock could never end this
  // wait.
  request.totalTimeout = 10ms;
  const rw::net::Download download = fetcher.get(request);
  fetcher.settle();
  ASSERT_TRUE(download.done());
  EXPECT_FALSE(download.reply().ok);
  EXPECT_NE(download.reply().error.find("http://a/hang"), std::string::npos) << download.reply().error;
}

TEST_F(LockstepFetcherTest, AnAbandonedRequestDoesNotHoldTheRun) {
  auto never = std::make_shared<LateFetcher>(-1ms);
  rw::net::LockstepFetcher fetcher(never, clock(), 0ms);
  { const rw::net::Download dropped = fetcher.get({"http://a/hang"}); }
  const auto start = std::chrono::steady_clock::now();
  fetcher.settle();
  // The inner transfer never completes, so returning quickly shows that a request nobody holds any
  // more is discarded and not waited for.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(fetcher.pending(), 0U);
}

}  // namespace
}  // namespace ringway::testing
