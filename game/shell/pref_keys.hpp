#pragma once

#include <string>
#include <string_view>

/// Every preference key the game reads or writes, in one place.
///
/// Keys are case-sensitive and used exactly as written here. A missing int reads 0, a missing
/// float 0.0 and a missing string "": callers that need another first value test for the key and
/// write it themselves. Booleans are ints 0/1; date-times are strings in `rw::DateClock`'s text
/// form. Nothing ever deletes a key.
///
/// Composed keys join a word and a number with no separator, in the order the function names
/// show: `color(2)` is "Color2" but `wheelNum(2)` is "2WheelNum".
namespace ringway::keys {

// Scene flow
inline constexpr std::string_view ZOLTSceneToLoadName = "ZOLTSceneToLoadName";
inline constexpr std::string_view ProductBackScene = "ProductBackScene";
/// 1 once a scene holding a first-visit marker has been shown; the key is the scene's own name.
std::string sceneVisited(std::string_view sceneName);

// Wallet
inline constexpr std::string_view TotalCoins = "TotalCoins";
inline constexpr std::string_view TotalDiamonds = "TotalDiamonds";
/// Shown in the driving level; nothing writes it.
inline constexpr std::string_view TotalGems = "TotalGems";

// Selection
/// Level to play, counted from 0.
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
/// Index into the driving level's vehicle list.
inline constexpr std::string_view SelectedVehicleNum = "SelectedVehicleNum";
/// Vehicle shown in the garage; picks the per-vehicle garage keys.
inline constexpr std::string_view SelectedVehicle = "SelectedVehicle";
inline constexpr std::string_view SelectedState = "SelectedState";
/// Game mode of the driving level; nothing writes it.
inline constexpr std::string_view Mode = "Mode";

// Level progress
inline constexpr std::string_view TotalLevels = "TotalLevels";
/// Level n (from 0) is open while n is below this count.
inline constexpr std::string_view UnlockedLevelsCount = "UnlockedLevelsCount";
inline constexpr std::string_view UnlockedCMLevelsCount = "UnlockedCMLevelsCount";
inline constexpr std::string_view UnlockedTMLevelsCount = "UnlockedTMLevelsCount";
inline constexpr std::string_view UnlockedFMLevelsCount = "UnlockedFMLevelsCount";
inline constexpr std::string_view UnlockedNMLevelsCount = "UnlockedNMLevelsCount";
inline constexpr std::string_view TotalCareerModeLevels = "TotalCareerModeLevels";
inline constexpr std::string_view TotalTimeModeLevels = "TotalTimeModeLevels";
inline constexpr std::string_view TotalFuelModeLevels = "TotalFuelModeLevels";
inline constexpr std::string_view TotalNightModeLevels = "TotalNightModeLevels";

// Garage, per vehicle (n is the garage's "SelectedVehicle" when the key is used)
std::string color(int vehicle);     ///< "Color" + n
std::string wheelNum(int vehicle);  ///< n + "WheelNum"
std::string pattern(int vehicle);   ///< "Pattern" + n: the skin pattern
std::string seat(int vehicle);      ///< "Seat" + n: the police-light set (the driving level reads it so)
inline constexpr std::string_view NumberPlate = "NumberPlate";
/// "SeatTexture" + n: the seat covering. "Seat" + n already holds the police lights, so the seat
/// menu stores its choice here.
std::string seatTexture(int vehicle);
std::string plateStyle(int vehicle);  ///< "PlateStyle" + n: the number plate's colour scheme
/// A purchase lock's key: its configured prefix followed by its id ("P" and 3 give "P3").
std::string lock(std::string_view prefix, int id);
/// A per-vehicle purchase lock's key: vehicle number, prefix, id ("1P3").
std::string vehicleLock(int vehicle, std::string_view prefix, int id);

// Company profile
inline constexpr std::string_view CompanyName = "CompanyName";
inline constexpr std::string_view DriverName = "DriverName";
inline constexpr std::string_view SelectedLogo = "SelectedLogo";
inline constexpr std::string_view SelectedAvatar = "SelectedAvatar";

// Settings
/// 0 touch buttons, 1 steering wheel, 2 accelerometer.
inline constexpr std::string_view Controls = "Controls";
inline constexpr std::string_view SoundOFF = "SoundOFF";
inline constexpr std::string_view BackgroundMusicVolume = "BackgroundMusicVolume";
inline constexpr std::string_view EffectsVolume = "EffectsVolume";
inline constexpr std::string_view QualityLevel = "QualityLevel";
/// One channel ('R', 'G', 'B' or 'A') of a theme colour such as "MainColor": "MainColorR".
std::string themeColor(std::string_view colorName, char channel);
inline constexpr std::string_view MainColor = "MainColor";
inline constexpr std::string_view SecondaryColor = "SecondaryColor";
inline constexpr std::string_view TextColor = "TextColor";
inline constexpr std::string_view SecondaryTextColor = "SecondaryTextColor";
/// Number of the last screenshot taken.
inline constexpr std::string_view ImageName = "ImageName";

// Rewards
inline constexpr std::string_view LastSavedTime = "LastSavedTime";
inline constexpr std::string_view NextDailyRewardToShowIndex = "NextDailyRewardToShowIndex";
inline constexpr std::string_view DailyRewardToShowNow = "DailyRewardToShowNow";
/// How many times a product has been bought: "Product" + id.
std::string product(int productId);

// Advertising and dialogs
inline constexpr std::string_view UpdateDialogueSkip = "UpdateDialogueSkip";
inline constexpr std::string_view PrivacyPolicy = "PrivacyPolicy";
/// "InformationVersion" + the notice's version as shortest decimal text (1.5 gives "1.5", 2 gives "2").
std::string informationVersion(float version);
/// Per advertisement event: its name + "SkipCount".
std::string skipCount(std::string_view eventName);
inline constexpr std::string_view RatingSystemDisabled = "RatingSystemDisabled";
inline constexpr std::string_view LaunchedCount = "LaunchedCount";
inline constexpr std::string_view LastLaunchTime = "LastLaunchTime";
inline constexpr std::string_view DayBasedRatingTimeStart = "DayBasedRatingTimeStart";
inline constexpr std::string_view DayBasedRatingRemindMeLatterStarted = "DayBasedRatingRemindMeLatterStarted";
inline constexpr std::string_view LaunchCountRemindMeLatterStarted = "LaunchCountRemindMeLatterStarted";
inline constexpr std::string_view IsFirstTime = "IsFirstTime";

// Rating prompt: reports of each rating event the scenes configure since it last opened the
// dialog. A rating event's name is also its key, so these equal the names the callers report.
inline constexpr std::string_view RatingEventGameComplete = "GameComplete";
inline constexpr std::string_view RatingEventAnyCoinPurchase = "AnyCoinPurchase";
inline constexpr std::string_view RatingEventMainMenuExit = "MainMenuExit";

// Level selection: the best stars (1 to MaxLevelStars) earned on a finished level, under
// "LevelStars" + the level's number as the player sees it (level 1 is "LevelStars1"). Absent or 0:
// not finished yet.
std::string levelStars(int levelNumber);
inline constexpr int MaxLevelStars = 3;

}  // namespace ringway::keys

namespace ringway::keys {
// Play: 1 once the driving hints have been answered to the end; they are shown once per install.
inline constexpr std::string_view TutorialSeen = "TutorialSeen";
// Garage upgrades: the level bought of one part of one vehicle.
/// "Upgrade" + part + n, e.g. "UpgradeEngine2" for vehicle 2's engine.
std::string upgradeLevel(std::string_view part, int vehicle);
// Products in play: 1 while a bought ring-coin doubler waits for the next level to start.
inline constexpr std::string_view DoubleRingCoinsNextLevel = "DoubleRingCoinsNextLevel";

}  // namespace ringway::keys

namespace ringway::keys {
// Main menu: 1 once the garage has been opened, so its "NEW" badge stays away afterwards.
inline constexpr std::string_view GarageSeen = "GarageSeen";
// Interface theme: the position, in the theme list of the settings
// dialog, of the theme the player picked. Absent: the first (night) theme.
inline constexpr std::string_view InterfaceTheme = "InterfaceTheme";
}  // namespace ringway::keys
