#pragma once

#include <cstdint>
#include <string>

namespace rw {
class PreferenceStore;
}

namespace ringway::crash {

/// The values a writer sets in one step. Steps count from 1 and each one is committed as one frame,
/// so a store that says it holds step `n` must hold exactly what steps 1..n wrote.
///
/// Every step rewrites "step" and "progress", one of `StringSlots` strings (a few bytes to a few
/// pages long, so that commits span pages and the journal checkpoints often) and one of `IntSlots`
/// integers; the slots come round again, so the store stays small however long the writers run.
void writeStep(rw::PreferenceStore& store, std::int32_t step);

/// The first difference between the store and what steps 1..`step` wrote, or "" when they match,
/// key for key, with no key besides.
[[nodiscard]] std::string compareWithSteps(const rw::PreferenceStore& store, std::int32_t step);

inline constexpr const char* StepKey = "step";

}  // namespace ringway::crash
