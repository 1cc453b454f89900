#pragma once

#include <string_view>

namespace rw {

/// Whether `url` may be handed to the system browser: an absolute http:// or https:// address
/// (scheme in any case) with a host, and no spaces or control characters that could change what
/// the browser is asked to do. Everything else (file:, javascript:, custom schemes) is refused.
[[nodiscard]] bool isWebAddress(std::string_view url);

}  // namespace rw
