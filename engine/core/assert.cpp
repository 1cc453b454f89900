#include "engine/core/assert.hpp"

#include <cstdio>
#include <cstdlib>

namespace rw::detail {

void assertionFailed(const char* condition, const char* message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: assertion '%s' failed: %s\n", file, line, condition, message);
  std::fflush(stderr);
  std::abort();
}

}  // namespace rw::detail
