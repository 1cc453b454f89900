#pragma once

#include <array>
#include <string_view>

namespace ringway::scenes {

/// Every scene the game requests, by the name it is registered under.
inline constexpr const char* Start = "ZOLTStart";
inline constexpr const char* Loading = "ZOLTInGameLoadingAnimated";
inline constexpr const char* MainMenu = "MainMenu";
inline constexpr const char* LevelSelection = "LevelSelection";
inline constexpr const char* GamePlay = "GamePlay";
inline constexpr const char* ProductPurchase = "ProductPurchase";
inline constexpr const char* AdsTestScene = "AdsTestScene";

}  // namespace ringway::scenes

namespace ringway::scenes {

/// The loading screen of a developer start (`--start-scene NAME`): it always loads the one scene
/// it was built for (the main menu unless the start named another).
inline constexpr const char* StartSceneLoading = "ZOLTStartSceneLoading";
/// The plain loading screen, without a progress display: the reload key of the menu screens
/// loads the screen again in place through it.
inline constexpr const char* PlainLoading = "ZOLTInGameLoading";
/// The scenes a developer start may open: every scene a player meets (not the loading screens).
inline constexpr std::array<std::string_view, 6> Startable{Start,    MainMenu,        LevelSelection,
                                                           GamePlay, ProductPurchase, AdsTestScene};

}  // namespace ringway::scenes
