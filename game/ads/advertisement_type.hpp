#pragma once

#include <optional>
#include <string_view>

namespace ringway {

/// The advertisement networks, as the settings file names them (stored as int).
enum class AdvertisementType : int {
  NONE = 0,
  Admob = 1,
  Chartboost = 2,
  UnityAd = 3,
  AppLovin = 4,
  AdColony = 5,
  Vungle = 6,
  IconAd = 7,
};

/// The moments at which the game may show an advertisement (stored as int).
enum class AdvertisementEventType : int {
  Default = 0,
  GameStart = 1,
  PlayButtonPress = 2,
  SelectionScene = 3,
  GameplayStart = 4,
  GamePause = 5,
  GameComplete = 6,
  GameFail = 7,
  GameplayHome = 8,
  MainMenuExitDialogue = 9,
  GameplayExitDialogue = 10,
};

/// The enumerator's own name ("UnityAd", "GameComplete"), as log lines and keys spell it.
[[nodiscard]] std::string_view nameOf(AdvertisementType type);
[[nodiscard]] std::string_view nameOf(AdvertisementEventType type);

/// The settings file's network name in any letter case; a name that is not in the table counts
/// as `Admob`.
[[nodiscard]] AdvertisementType adTypeFromName(std::string_view name);
/// The settings file's event name in any letter case; an unknown name is `Default`.
[[nodiscard]] AdvertisementEventType adEventTypeFromName(std::string_view name);
/// Like `adTypeFromName`, but nothing for a name that is not in the table.
[[nodiscard]] std::optional<AdvertisementType> knownAdType(std::string_view name);

}  // namespace ringway
