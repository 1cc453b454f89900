#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/net/download.hpp"

namespace ringway {

/// Icon addresses of the form "asset:NAME" name a picture packaged with the game, in the ad
/// data's "icons" folder, so that the shipped settings can list the maker's games offline.
inline constexpr std::string_view PackagedPictureScheme = "asset:";

[[nodiscard]] bool isPackagedPicture(std::string_view url);

/// Reads the packaged picture `url` names as a finished download. NAME must be a plain file
/// name (letters, digits, '_', '-', '.'; no folder part, not starting with '.'): an address from
/// a settings file never reaches outside the icons folder. A refused name, a missing file or one
/// over `limit` bytes is a failed download with the reason.
[[nodiscard]] rw::net::Download readPackagedPicture(const std::filesystem::path& adsFolder,
                                                    const std::string& url, std::size_t limit);

}  // namespace ringway
