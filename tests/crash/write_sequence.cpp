/*
 * Derives a step's values from its number alone, so a checker can work out again what a writer
 * stored without any record from it. writeStep puts four values into the store, and
 * compareWithSteps recomputes them through the same helpers. Slot keys repeat, so the check walks
 * back from the newest step and stops before a slot would come up twice.
 */
#include "tests/crash/write_sequence.hpp"

#include <algorithm>
#include <string_view>

#include "engine/prefs/preference_store.hpp"

namespace ringway::crash {
namespace {

constexpr std::int32_t StringSlots = 61;
constexpr std::int32_t IntSlots = 7;

// Steps 1 and 62 both give "text-1", so the later one overwrites the earlier.
std::string stringSlotKey(std::int32_t step) {
  return "text-" + std::to_string(step % StringSlots);
}

std::string intSlotKey(std::int32_t step) {
  return "number-" + std::to_string(step % IntSlots);
}

/// Starts with the step, so no two steps write the same text into a slot.
std::string stringValue(std::int32_t step) {
  const auto length = static_cast<std::size_t>(8 + (step * 7919) % 6000);
  std::string text = std::to_string(step) + ":";
  text.resize(std::max(length, text.size()), static_cast<char>('a' + step % 26));
  return text;
}

// Step 49,999,999 gives 1,549,999,962, which still fits in 32 bits.
std::int32_t intValue(std::int32_t step) {
  return step * 31 - 7;
}

// Large steps round as floats, but the check compares against the same rounded result, so it can
// ask for exact equality.
float progressValue(std::int32_t step) {
  return static_cast<float>(step) * 0.25F;
}

}  // namespace

void writeStep(rw::PreferenceStore& store, std::int32_t step) {
  store.setInt(StepKey, step);
  store.setFloat("progress", progressValue(step));
  store.setString(stringSlotKey(step), stringValue(step));
  store.setInt(intSlotKey(step), intValue(step));
}

std::string compareWithSteps(const rw::PreferenceStore& store, std::int32_t step) {
  std::size_t expectedKeys = 0;
  // Step 0 stands for an empty store: both loops are skipped and zero keys are expected.
  if (step > 0) {
    expectedKeys += 2;
    if (store.getInt(StepKey) != step) {
      return "step reads " + std::to_string(store.getInt(StepKey));
    }
    if (store.getFloat("progress") != progressValue(step)) {
      return "progress reads " + std::to_string(store.getFloat("progress"));
    }
  }
  // The newest step that wrote each slot is one of the last `StringSlots` steps.
  for (std::int32_t written = step; written >= 1 && written > step - StringSlots; --written) {
    ++expectedKeys;
    const std::string key = stringSlotKey(written);
    if (store.getString(key) != stringValue(written)) {
      return key + " does not hold step " + std::to_string(written) + "'s text (reads \"" +
             store.getString(key).substr(0, 24) + "...\")";
    }
  }
  for (std::int32_t written = step; written >= 1 && written > step - IntSlots; --written) {
    ++expectedKeys;
    const std::string key = intSlotKey(written);
    if (store.getInt(key) != intValue(written)) {
      return key + " reads " + std::to_string(store.getInt(key)) + ", step " + std::to_string(written) +
             " wrote " + std::to_string(intValue(written));
    }
  }
  // Counting finds stray keys that the value checks don't look up. Step 100 expects 2 + 61 + 7 =
  // 70 keys, step 5 only 2 + 5 + 5 = 12.
  std::size_t keys = 0;
  store.forEach([&keys](const std::string&, const rw::PrefValue&) { ++keys; });
  if (keys != expectedKeys) {
    return "the store holds " + std::to_string(keys) + " keys, expected " + std::to_string(expectedKeys);
  }
  return {};
}

}  // namespace ringway::crash
