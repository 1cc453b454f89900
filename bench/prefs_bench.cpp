// The preference store: in-memory reads and writes, per-frame commits, and idle frames.
#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "bench/bench_support.hpp"
#include "engine/core/log.hpp"
#include "engine/prefs/preference_store.hpp"

namespace {

void BM_PrefGetInt(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  for (int i = 0; i < 200; ++i) {
    prefs.setInt("Key" + std::to_string(i), i);
  }
  prefs.flush();
  for (auto _ : state) {
    benchmark::DoNotOptimize(prefs.getInt("TotalCoins"));
    benchmark::DoNotOptimize(prefs.getInt("Key117"));
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_PrefGetInt);

void BM_PrefSetInt(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  std::int32_t coins = 0;
  for (auto _ : state) {
    prefs.setInt("TotalCoins", ++coins);
  }
}
BENCHMARK(BM_PrefSetInt);

/// A frame that changed ten keys: one transaction, durable against a killed process.
void BM_PrefCommitTenKeys(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  std::array<std::string, 10> keys;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    keys[i] = "Key" + std::to_string(i);
  }
  std::int32_t value = 0;
  for (auto _ : state) {
    ++value;
    for (const std::string& key : keys) {
      prefs.setInt(key, value);
    }
    prefs.flush();
  }
}
BENCHMARK(BM_PrefCommitTenKeys)->Unit(benchmark::kMicrosecond);

/// A frame that changed nothing: must not touch the disk at all.
void BM_PrefFlushNoChange(benchmark::State& state) {
  ringway::bench::ScratchFolder folder;
  rw::Log log;
  rw::PreferenceStore prefs(folder.path() / "prefs.sqlite", log);
  prefs.setInt("TotalCoins", 10);
  prefs.flush();
  const long long before = ringway::bench::writeSyscalls();
  for (auto _ : state) {
    prefs.setInt("TotalCoins", 10);  // same value: not a change
    prefs.flush();
  }
  const long long after = ringway::bench::writeSyscalls();
  state.counters["write_syscalls"] = static_cast<double>(after - before);
}
BENCHMARK(BM_PrefFlushNoChange);

}  // namespace
