#pragma once

#include <string>

namespace ringway {

/// The brand a game is published under: its name and the pages its buttons open.
struct ApplicationBrand {
  /// Also names the brand's fallback advertisement settings file on the server.
  std::string BrandName;
  std::string MoreAppURL_Android;
  std::string MoreAppsURL_iOS;
  std::string FB_URL;
  std::string Twitter_URL;
  std::string GPlus_URL;
  /// The AppLovin SDK key used for this brand.
  std::string AppLovinAppID;

  friend bool operator==(const ApplicationBrand&, const ApplicationBrand&) = default;
};

}  // namespace ringway
