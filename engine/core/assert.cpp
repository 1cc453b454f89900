/*
 * Reports a failed check and ends the process, flushing first because abort need not write out
 * buffered output.
 */
#include "engine/core/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace rw::detail {

void assertionFailed(const char* condition, const char* message, const char* file, int line,
                     const char* function) {
  std::fprintf(stderr, "%s:%d: %s: assertion '%s' failed: %s\n", file, line, function, condition, message);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rw::detail
