#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/ads/product_record.hpp"

namespace rw {
class PreferenceStore;
}

namespace ringway {

enum class vSyncCountType : int { DontvSync = 0, EqualOfRefreshRate = 1, HalfOfRefreshRate = 2 };

enum class SelectionScreenButtonsType : int {
  SimpleButtons = 0,
  ScrollableButtons = 1,
  ExtraOption1 = 2,
  ExtraOption2 = 3,
  ExtraOption3 = 4,
  CustomIndex = 5,
};

/// The framework's gameplay settings asset: frame rate, level total, level button style, daily
/// reward rules, the main menu's name and the products. `Instance` loads the packaged resource
/// "GameplaySettings" (the file "GameplaySettings.xml" in the resource folder) on first use, or
/// runs on the defaults below without it. Values set at run time live in memory only.
///
/// Asset form: one element per field, named after it, holding the value as text; enumerations
/// by their number; `Products` holds one `Product` element per product with one element per
/// `ProductRecord` field.
class ZOLTGameplaySettings {
 public:
  static constexpr std::string_view ResourceName = "GameplaySettings";

  std::vector<ProductRecord> Products;
  vSyncCountType vSync = vSyncCountType::DontvSync;
  int TargetFrameRate = 60;
  int TotalLevels = 10;
  SelectionScreenButtonsType ButtonsTypeInLevelSelection = SelectionScreenButtonsType::SimpleButtons;
  int ButtonsTypeInLevelSelectionIndex = 0;
  bool AlwaysShowDailyRewardOnStart = false;
  float HoursToCheckBeforeNextReward = 24.0F;
  bool DailyRewards = true;
  std::string MAIN_MENU_NAME = "MainMenu";

  static ZOLTGameplaySettings& Instance();
  /// Where `Instance` looks for the resource; forgets the loaded asset (a new run).
  static void UseResourceFolder(std::filesystem::path folder);
  /// What went wrong while loading, once; the ad controller writes it to the log.
  static std::vector<std::string> TakeLoadReport();

  /// Refreshes every product's `PurchasedCount` from its "Product" + id key, then returns them.
  static std::vector<ProductRecord>& getProducts(const rw::PreferenceStore& prefs);
  static float getHoursToCheckBeforeNextReward() { return Instance().HoursToCheckBeforeNextReward; }
  static bool getDailyRewardsAllowed() { return Instance().DailyRewards; }
  static bool getAlwaysShowDailyRewardOnStart() { return Instance().AlwaysShowDailyRewardOnStart; }
  static const std::string& getMAIN_MENU_NAME() { return Instance().MAIN_MENU_NAME; }
  static int getButtonsTypeInLevelSelectionIndex() { return Instance().ButtonsTypeInLevelSelectionIndex; }
  static int getTargetFrameRate() { return Instance().TargetFrameRate; }
  static int getTotalNoOfLevels() { return Instance().TotalLevels; }
  static vSyncCountType getvSyncType() { return Instance().vSync; }
  static void SetSelectionScreenButtonsType(SelectionScreenButtonsType type) {
    Instance().ButtonsTypeInLevelSelection = type;
  }
  static void SetMAIN_MENU_NAME(std::string id) { Instance().MAIN_MENU_NAME = std::move(id); }

  /// Numbers the products by their place in the list.
  void RefreshProductIds();
  /// Nothing at run time.
  static void DirtyEditor() {}
};

}  // namespace ringway
