#include "content/asset_folder.hpp"

#include <cstdlib>

namespace ringway::content {

std::filesystem::path assetFolder() {
  // An installed game may keep its data elsewhere than the source tree it was built from.
  if (const char* overridden = std::getenv("RINGWAY_ASSETS"); overridden != nullptr && *overridden != '\0') {
    return overridden;
  }
  return RINGWAY_ASSET_DIR;
}

}  // namespace ringway::content
