#pragma once

/// RW_ASSERT(condition, "what must hold"): checks a documented precondition of the engine's API.
/// In builds with RINGWAY_ASSERTS (the dev and asan presets) a broken one prints the condition,
/// the message and the place of the check on standard error, then aborts, so the fault shows where it
/// is made rather than as a crash later. Without it (release) the condition is not evaluated.
#if defined(RINGWAY_ASSERTS)
#define RW_ASSERT(condition, message) \
  ((condition) ? static_cast<void>(0) \
               : ::rw::detail::assertionFailed(#condition, message, __FILE__, __LINE__, __func__))
#else
#define RW_ASSERT(condition, message) static_cast<void>(0)
#endif

namespace rw::detail {

// The place comes as __FILE__/__LINE__/__func__ rather than std::source_location: the clang-tidy the
// lint runs with cannot parse the standard library's source_location.
[[noreturn]] void assertionFailed(const char* condition, const char* message, const char* file, int line,
                                  const char* function);

}  // namespace rw::detail
