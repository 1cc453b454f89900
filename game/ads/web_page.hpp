#pragma once

#include <string_view>

namespace rw {
class Engine;
}

namespace ringway {

/// Opens `url` in the system browser through the platform, but only an http:// or https://
/// address: the framework's pages come from downloaded files, and anything else (javascript:,
/// file:, intent:, an empty text) is refused with an error in the log. True when it was opened.
bool openWebPage(rw::Engine& engine, std::string_view url);

}  // namespace ringway
