#pragma once

#include <string>

namespace ringway {

/// One icon advertisement from the settings file: a picture and the page it opens.
struct IconAd {
  std::string IconURL;
  std::string PlayStoreURL;

  friend bool operator==(const IconAd&, const IconAd&) = default;
};

}  // namespace ringway
