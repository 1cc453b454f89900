#include <limits>
#include <string>

#include "tests/engine/prefs/prefs_test_support.hpp"

namespace ringway::testing {
namespace {

constexpr int IdleFrames = 1000;

void writeEverything(rw::PreferenceStore& store) {
  store.setInt("coins", 250);
  store.setFloat("volume", -0.0F);
  store.setFloat("unset-gain", std::numeric_limits<float>::quiet_NaN());
  store.setString("name", "Kimi");
}

TEST_F(PrefsTest, FlushWithNothingChangedMakesNoSystemCall) {
  auto store = open();
  writeEverything(*store);
  store->flush();
  ASSERT_EQ(store->pendingCount(), 0U);

  // Reading the counters costs the same read calls every time; measure that cost first.
  const IoCounters calibrateStart = ioCounters();
  const IoCounters calibrateEnd = ioCounters();
  const std::uint64_t readsPerSample = calibrateEnd.readCalls - calibrateStart.readCalls;

  const IoCounters before = ioCounters();
  for (int frame = 0; frame < IdleFrames; ++frame) {
    store->flush();
  }
  const IoCounters idle = ioCounters();
  for (int frame = 0; frame < IdleFrames; ++frame) {
    writeEverything(*store);
    // SQLite itself skips rewriting an identical row, so only this shows the lock calls of a
    // commit that should not have happened.
    ASSERT_EQ(store->pendingCount(), 0U) << "rewriting the values already held";
    store->flush();
  }
  const IoCounters rewritten = ioCounters();

  EXPECT_EQ(idle.writeCalls, before.writeCalls) << "flushes with nothing written";
  EXPECT_EQ(idle.readCalls - before.readCalls, readsPerSample) << "flushes with nothing written";
  EXPECT_EQ(rewritten.writeCalls, idle.writeCalls) << "flushes after rewriting the values already held";
  EXPECT_EQ(rewritten.readCalls - idle.readCalls, readsPerSample)
      << "flushes after rewriting the values already held";
  EXPECT_EQ(store->pendingCount(), 0U);
}

TEST_F(PrefsTest, FlushWithAChangeDoesWrite) {
  // Guards the test above against counters that never move.
  auto store = open();
  store->setInt("coins", 1);
  store->flush();
  const IoCounters before = ioCounters();
  store->setInt("coins", 2);
  store->flush();
  EXPECT_GT(ioCounters().writeCalls, before.writeCalls);
}

}  // namespace
}  // namespace ringway::testing
