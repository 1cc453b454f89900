#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/tools/fault.hpp"

namespace ringway::tools {

/// The requests the game makes at start-up (and the first icon picture, which the menu's icon
/// advertisement asks for once the settings are in).
enum class Request { Settings, Fallback, Brands, Icon };

/// What the local settings copy must hold once the start-up is over.
enum class ExpectedCopy {
  Seeded,          ///< the good copy the data folder started with
  ServedSettings,  ///< the game's settings file as served
  ServedFallback,  ///< the brand's fallback file as served
};

struct MatrixCase {
  std::string name;
  Request request = Request::Settings;
  Fault fault = Fault::None;
  /// Every path the server answers with a fault for this case.
  std::map<std::string, Fault> faults;
  ExpectedCopy copy = ExpectedCopy::Seeded;
  /// The time gate the applied settings give (it tells the seeded copy from the served files).
  float showDelay = 0.0F;
  /// Lines the start-up must have logged (each a fragment of some line).
  std::vector<std::string> mustLog;
  std::vector<std::string> mustNotLog;
  /// Whether the menu's icon advertisement is shown once the start-up is over.
  bool showsIcon = false;
};

namespace paths {
inline constexpr const char* Settings = "/advertisement_settings/com.ringway.game.xml";
inline constexpr const char* Fallback = "/advertisement_settings/Default_RingwayGames.xml";
inline constexpr const char* Brands = "/advertisement_settings/ApplicationBrands.xml";
inline constexpr const char* FirstIcon = "/icons/ringway_rally.png";
}  // namespace paths

/// The time gate of the seeded copy: unlike both served files.
inline constexpr float SeededShowDelay = 45.0F;

/// Every request with every fault, plus the served runs they are measured against.
[[nodiscard]] std::vector<MatrixCase> matrixCases();

}  // namespace ringway::tools
