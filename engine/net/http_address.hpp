#pragma once

#include <string_view>

namespace rw::net {

/// True for an absolute http:// or https:// address (the scheme in any letter case) with a host,
/// and without spaces or control characters. Downloads and opened pages accept nothing else.
[[nodiscard]] bool isHttpAddress(std::string_view address);

}  // namespace rw::net
