#pragma once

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
