// The scenario parser over arbitrary text; every error it reports must also format.
#include "app/scenario/parser.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ringway::scenario::ParseResult result = ringway::scenario::parse(ringway::fuzz::asText(data, size));
  for (const ringway::scenario::ParseError& error : result.errors) {
    (void)ringway::scenario::formatError(error);
  }
  return 0;
}
