/*
 * Translates the two advertisement enums to and from text. Each enumerator's integer value doubles
 * as its position in two parallel tables, one holding display spellings for nameOf and one holding
 * lower-case spellings for lookups. Parsing goes through indexOfNoCase, whose position is cast
 * straight back to the enum, so adding, removing or reordering an enumerator means changing both
 * of its tables in step. Unrecognised input yields a fallback value or an empty optional, not an
 * error.
 */
#include "game/ads/advertisement_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace ringway {
namespace {

constexpr std::array<std::string_view, 8> AdTypeNames{"NONE",     "Admob",    "Chartboost", "UnityAd",
                                                      "AppLovin", "AdColony", "Vungle",     "IconAd"};
// Indexed by the enumerator's value: GameFail is 7, so its name must stay the eighth entry.
constexpr std::array<std::string_view, 11> EventTypeNames{"Default",
                                                          "GameStart",
                                                          "PlayButtonPress",
                                                          "SelectionScene",
                                                          "GameplayStart",
                                                          "GamePause",
                                                          "GameComplete",
                                                          "GameFail",
                                                          "GameplayHome",
                                                          "MainMenuExitDialogue",
                                                          "GameplayExitDialogue"};

// The settings file's spellings: the names above, lower-cased.
constexpr std::array<std::string_view, 8> AdTypeFileNames{"none",     "admob",    "chartboost", "unityad",
                                                          "applovin", "adcolony", "vungle",     "iconad"};
// Entries must be lower case, because the search folds only the incoming text; a capital here
// would make its entry unmatchable.
constexpr std::array<std::string_view, 11> EventTypeFileNames{"default",
                                                              "gamestart",
                                                              "playbuttonpress",
                                                              "selectionscene",
                                                              "gameplaystart",
                                                              "gamepause",
                                                              "gamecomplete",
                                                              "gamefail",
                                                              "gameplayhome",
                                                              "mainmenuexitdialogue",
                                                              "gameplayexitdialogue"};

// Linear search for a whole-name match: "UNITYAD" folds to "unityad" and gives 3, while "unity" or
// a name with a trailing space gives nullopt.
template <std::size_t N>
std::optional<int> indexOfNoCase(const std::array<std::string_view, N>& lowerNames, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i) {
    const std::string_view name = lowerNames[i];
    // Sizes are compared first because this form of std::equal takes no end for the second range
    // and would read past a shorter name.
    if (text.size() == name.size() && std::equal(text.begin(), text.end(), name.begin(), [](char a, char b) {
          // The cast matters for bytes above 127: std::tolower is undefined for negative values
          // other than EOF.
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return static_cast<int>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view nameOf(AdvertisementType type) {
  // A negative value wraps to a huge unsigned one, so the single upper-bound check below covers
  // both ends of the range.
  const auto i = static_cast<std::size_t>(type);
  return i < AdTypeNames.size() ? AdTypeNames[i] : "NONE";
}

std::string_view nameOf(AdvertisementEventType type) {
  const auto i = static_cast<std::size_t>(type);
  return i < EventTypeNames.size() ? EventTypeNames[i] : "Default";
}

std::optional<AdvertisementType> knownAdType(std::string_view name) {
  const auto index = indexOfNoCase(AdTypeFileNames, name);
  return index ? std::optional(static_cast<AdvertisementType>(*index)) : std::nullopt;
}

AdvertisementType adTypeFromName(std::string_view name) {
  // Falls back to a real network, so a caller that must tell a misspelling from "admob" needs
  // knownAdType.
  return knownAdType(name).value_or(AdvertisementType::Admob);
}

AdvertisementEventType adEventTypeFromName(std::string_view name) {
  const auto index = indexOfNoCase(EventTypeFileNames, name);
  return index ? static_cast<AdvertisementEventType>(*index) : AdvertisementEventType::Default;
}

}  // namespace ringway
