/*
 * Turns the gameplay settings asset into one process-wide object, built by the first `Instance`
 * call and kept until `UseResourceFolder` drops it. Loading starts from an object holding the
 * defaults and changes only fields whose elements are present, so a partial asset is enough.
 * Problems found on the way collect in a report beside the object, which `TakeLoadReport` empties.
 * Purchase counts are not part of the asset: `getProducts` fills them in from the preferences.
 */
#include "game/ads/zolt_gameplay_settings.hpp"

#include <memory>

#include "engine/prefs/preference_store.hpp"
#include "game/ads/asset_file.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

struct Loaded {
  std::filesystem::path folder;
  std::unique_ptr<ZOLTGameplaySettings> instance;
  std::vector<std::string> report;
};

// A function-local static is built on the first call, so static initialisers in other source files
// can already use it.
Loaded& loaded() {
  static Loaded state;
  return state;
}

// Accepts the numbers 0 to `last` and leaves `into` alone otherwise. For `vSync`, with `last` 2,
// the text 1 gives `EqualOfRefreshRate`, while 3 is reported and the default stays. `last` has to
// follow the enumeration when an enumerator is added.
template <class E>
void readEnum(const AssetFile& asset, pugi::xml_node field, E& into, int last) {
  int value = static_cast<int>(into);
  asset.readInt(field, value);
  if (value >= 0 && value <= last) {
    into = static_cast<E>(value);
  } else {
    asset.unknown(field);
  }
}

ProductRecord readProduct(const AssetFile& asset, pugi::xml_node node, int index) {
  ProductRecord product;
  // The place in the list is the fallback id: a third product without a `ProductId` element gets
  // 2.
  product.ProductId = index;
  for (pugi::xml_node field : node.children()) {
    // `children()` can also yield text or comment nodes, which would otherwise be reported as
    // unknown fields.
    if (field.type() != pugi::node_element) {
      continue;
    }
    const std::string_view name = field.name();
    if (name == "ProductId") {
      asset.readInt(field, product.ProductId);
    } else if (name == "ProductName") {
      asset.readText(field, product.ProductName);
    } else if (name == "Consumeable") {
      asset.readFlag(field, product.Consumeable);
    } else if (name == "AmmountToAddWhenPurchased") {
      asset.readInt(field, product.AmmountToAddWhenPurchased);
    } else if (name == "PurchaseWithCoins") {
      asset.readFlag(field, product.PurchaseWithCoins);
    } else if (name == "PurchaseWithDiamonds") {
      asset.readFlag(field, product.PurchaseWithDiamonds);
    } else if (name == "PriceInCoins") {
      asset.readInt(field, product.PriceInCoins);
    } else if (name == "PriceInDiamonds") {
      asset.readInt(field, product.PriceInDiamonds);
    } else {
      asset.unknown(field);
    }
  }
  return product;
}

void readField(const AssetFile& asset, pugi::xml_node field, ZOLTGameplaySettings& s) {
  const std::string_view name = field.name();
  if (name == "Products") {
    for (pugi::xml_node product : field.children("Product")) {
      // The size before the push is the new product's index. A second `Products` element therefore
      // appends and continues the numbering.
      s.Products.push_back(readProduct(asset, product, static_cast<int>(s.Products.size())));
    }
  } else if (name == "vSync") {
    readEnum(asset, field, s.vSync, 2);
  } else if (name == "TargetFrameRate") {
    asset.readInt(field, s.TargetFrameRate);
  } else if (name == "TotalLevels") {
    asset.readInt(field, s.TotalLevels);
  } else if (name == "ButtonsTypeInLevelSelection") {
    readEnum(asset, field, s.ButtonsTypeInLevelSelection, 5);
  } else if (name == "ButtonsTypeInLevelSelectionIndex") {
    asset.readInt(field, s.ButtonsTypeInLevelSelectionIndex);
  } else if (name == "AlwaysShowDailyRewardOnStart") {
    asset.readFlag(field, s.AlwaysShowDailyRewardOnStart);
  } else if (name == "HoursToCheckBeforeNextReward") {
    asset.readFloat(field, s.HoursToCheckBeforeNextReward);
  } else if (name == "DailyRewards") {
    asset.readFlag(field, s.DailyRewards);
  } else if (name == "MAIN_MENU_NAME") {
    asset.readText(field, s.MAIN_MENU_NAME);
  } else {
    asset.unknown(field);
  }
}

std::unique_ptr<ZOLTGameplaySettings> load(const std::filesystem::path& folder,
                                           std::vector<std::string>& report) {
  auto settings = std::make_unique<ZOLTGameplaySettings>();
  const AssetFile asset(folder, ZOLTGameplaySettings::ResourceName, report);
  for (pugi::xml_node field : asset.root().children()) {
    if (field.type() == pugi::node_element) {
      readField(asset, field, *settings);
    }
  }
  return settings;
}

}  // namespace

ZOLTGameplaySettings& ZOLTGameplaySettings::Instance() {
  Loaded& state = loaded();
  if (!state.instance) {
    state.instance = load(state.folder, state.report);
  }
  return *state.instance;
}

// Destroys the loaded object, so references obtained from `Instance` or `getProducts` dangle
// afterwards. Values set at run time and reports not yet taken are lost too.
void ZOLTGameplaySettings::UseResourceFolder(std::filesystem::path folder) {
  Loaded& state = loaded();
  state.folder = std::move(folder);
  state.instance.reset();
  state.report.clear();
}

// Does not load anything itself: called before the first `Instance`, it returns an empty list.
std::vector<std::string> ZOLTGameplaySettings::TakeLoadReport() {
  return std::exchange(loaded().report, {});
}

std::vector<ProductRecord>& ZOLTGameplaySettings::getProducts(const rw::PreferenceStore& prefs) {
  std::vector<ProductRecord>& products = Instance().Products;
  for (ProductRecord& product : products) {
    // The key follows `ProductId`, not the place in the list, so a product with id 7 reads its
    // count from key "Product7" wherever it stands.
    product.PurchasedCount = prefs.getInt(keys::product(product.ProductId));
  }
  return products;
}

// Ids 4 and 9 become 0 and 1. Since `getProducts` builds its keys from these ids, a renumbered
// product reads a different stored count on the next call.
void ZOLTGameplaySettings::RefreshProductIds() {
  for (std::size_t i = 0; i < Products.size(); ++i) {
    Products[i].ProductId = static_cast<int>(i);
  }
}

}  // namespace ringway
