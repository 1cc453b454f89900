/*
 * Drives the shop screen through its handler, from the list of shown entries to the cells, the
 * price buttons and the stored balances. open() loads a scene with a configured handler and
 * collects the cells it built, and the tests then click buttons or call the handler by product id.
 * A recorder takes the place of the rating system, so the tests can tell which purchases raise an
 * event. The cells are raw pointers into the loaded scene and are valid only as long as it is.
 */
#include "game/products/products_purchase_handler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/preference_store.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/products/product_ui.hpp"
#include "game/shell/pref_keys.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

/// A cell with a name, a count, an icon, a purchased picture and both price buttons.
rw::GameObject& cellTemplate(rw::Scene& scene, rw::GameObject* parent) {
  // The handler is given this function as its template, so each cell gets widgets and handles of
  // its own and shares none with its neighbours.
  rw::GameObject& cell = scene.create("Cell", parent);
  auto& ui = cell.addComponent<ProductUI>();
  auto text = [&](const char* name) {
    return scene.create(name, &cell).addComponent<rw::ui::Text>().handleAs<rw::ui::Text>();
  };
  auto button = [&](const char* name) {
    return scene.create(name, &cell).addComponent<rw::ui::Button>().handleAs<rw::ui::Button>();
  };
  ui.Name = text("Name");
  ui.ConsumablePurchasedCount = text("Count");
  ui.Icon = scene.create("Icon", &cell).addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
  ui.NonConsumablePurchasedImage = scene.create("Owned", &cell).handle();
  ui.CoinPurchaseButton = button("Coins");
  ui.DiamondPurchaseButton = button("Diamonds");
  return cell;
}

class ProductsPurchaseHandlerTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // The settings outlive a single test, so the folder is set before the list is filled and once
    // more in TearDown.
    ZOLTGameplaySettings::UseResourceFolder({});
    // Fuel adds 5 for 100 coins or 2 diamonds, Gold Plate is a one-off for 900 coins or 4
    // diamonds, and Pouch costs 1 diamond and cannot be bought with coins. Index and id agree here
    // as well.
    ZOLTGameplaySettings::Instance().Products = {
        {0, "Fuel", true, 5, 0, true, true, 100, 2},
        {1, "Gold Plate", false, 1, 0, true, true, 900, 4},
        {2, "Pouch", true, 1, 0, false, true, 0, 1},
    };
    // The rating system is reached by name, so registering the operation is enough to record its
    // events. The lambda holds the fixture pointer and must not be called after the fixture is
    // gone.
    engine().staticOperations().addRaw("RatingSystem", "EventDidOccur", 1,
                                       [this](rw::Engine& /*engine*/, rw::Args args) -> rw::CallResult {
                                         ratingEvents.push_back(rw::toString(args[0]).value_or("?"));
                                         return std::nullopt;
                                       });
  }
  void TearDown() override {
    EngineFixture::TearDown();
    ZOLTGameplaySettings::UseResourceFolder({});
  }

  /// Opens a screen showing `shown` and returns its cells, in order.
  std::vector<ProductUI*> open(const std::vector<ProductDisplay>& shown) {
    // The handler's fields are set while the scene is being built, and the cells are read only
    // after loadScene returns, when the handler has created them under ProducUIParent.
    loadScene("Shop", [&](rw::Scene& s) {
      auto& h = s.create("Handler").addComponent<ProductsPurchaseHandler>();
      h.Products = shown;
      h.ProducUIParent = s.create("List").handle();
      h.ProductUICell = &cellTemplate;
      handler = h.handleAs<ProductsPurchaseHandler>();
    });
    std::vector<ProductUI*> cells;
    for (const auto& child : handler->ProducUIParent->children()) {
      cells.push_back(child->getComponent<ProductUI>());
    }
    return cells;
  }

  rw::Handle<ProductsPurchaseHandler> handler;
  std::vector<std::string> ratingEvents;
};

TEST_F(ProductsPurchaseHandlerTest, OneCellPerShownEntryWithTheStoredCountsAndAnUnknownEntryLeftOut) {
  prefs().setInt(keys::product(0), 15);
  // The entries are in a different order from the settings, so cell 0 must show product 2 and cell
  // 1 product 0. A cell's place on the screen says nothing about its id.
  const auto cells = open({{2, "pouch"}, {7, "nothing"}, {0, "fuel"}});
  ASSERT_EQ(cells.size(), 2U) << "the unknown product 7 gets no cell, the entries after it do";
  EXPECT_TRUE(log().containsSinceMark("Product screen entry 7 is not in the gameplay settings"));
  EXPECT_EQ(cells[0]->Name->text, "Pouch");
  EXPECT_EQ(cells[0]->Icon->sprite, "pouch");
  EXPECT_FALSE(cells[0]->CoinPurchaseButton->gameObject().activeSelf()) << "diamonds only";
  EXPECT_TRUE(cells[0]->DiamondPurchaseButton->gameObject().activeSelf());
  EXPECT_EQ(cells[1]->Name->text, "Fuel");
  EXPECT_EQ(cells[1]->ConsumablePurchasedCount->text, "15");
  EXPECT_EQ(cells[1]->Icon->sprite, "fuel");
  // The handler's own record gets the stored count too, and it is found by its place in the
  // settings, not by the place of the cell.
  EXPECT_EQ(handler->ProductsGPSettings[0].PurchasedCount, 15);
}

TEST_F(ProductsPurchaseHandlerTest, PriceButtonsPayWithTheirCurrencyAndOnlyCoinPurchasesAreRated) {
  // These balances pay for Fuel three times, with 100 coins, 2 diamonds and 100 coins again. Each
  // purchase adds 5, so the count ends at 15.
  prefs().setInt(keys::TotalCoins, 200);
  prefs().setInt(keys::TotalDiamonds, 2);
  const auto cells = open({{0, "fuel"}});
  ASSERT_EQ(cells.size(), 1U);
  EXPECT_TRUE(cells[0]->CoinPurchaseButton->click());
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 100);
  EXPECT_EQ(cells[0]->ConsumablePurchasedCount->text, "5");
  EXPECT_EQ(ratingEvents, std::vector<std::string>{"AnyCoinPurchase"});

  EXPECT_TRUE(cells[0]->DiamondPurchaseButton->click());
  EXPECT_EQ(prefs().getInt(keys::TotalDiamonds), 0) << "exactly enough diamonds";
  // As a scene binding calls it, by name.
  const rw::Value id = std::int64_t{0};
  ASSERT_FALSE(handler->call("PurchaseProductWithCoinsWithProductId", rw::Args(&id, 1)));
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 0) << "exactly enough coins";
  EXPECT_EQ(prefs().getInt(keys::product(0)), 15);
  EXPECT_EQ(cells[0]->ConsumablePurchasedCount->text, "15");
  // Two coin purchases make two events; the diamond purchase between them added none.
  EXPECT_EQ(ratingEvents.size(), 2U);

  // Marking the log as read makes sure that only a message from the next call can match.
  log().markRead();
  handler->PurchaseProductWithDiamondsWithProductId(0);
  EXPECT_TRUE(log().containsSinceMark("Out 2"));
  EXPECT_EQ(prefs().getInt(keys::product(0)), 15);
}

TEST_F(ProductsPurchaseHandlerTest, AOneOffProductIsSoldOnceThenShownOwnedWithoutPrices) {
  // Both balances cover the price, so once the product is bought with diamonds a refused coin
  // purchase can only be due to ownership.
  prefs().setInt(keys::TotalCoins, 5000);
  prefs().setInt(keys::TotalDiamonds, 4);
  const auto cells = open({{1, "plate"}});
  ASSERT_EQ(cells.size(), 1U);
  EXPECT_FALSE(cells[0]->NonConsumablePurchasedImage->activeSelf());
  EXPECT_FALSE(cells[0]->ConsumablePurchasedCount->gameObject().activeSelf());
  cells[0]->DiamondPurchaseButton->click();
  EXPECT_EQ(prefs().getInt(keys::product(1)), 1);
  EXPECT_TRUE(cells[0]->NonConsumablePurchasedImage->activeSelf());
  EXPECT_FALSE(cells[0]->CoinPurchaseButton->gameObject().activeSelf());
  EXPECT_FALSE(cells[0]->DiamondPurchaseButton->gameObject().activeSelf());
  log().markRead();
  // The price buttons are hidden by now, but a call by id still reaches the handler, which has to
  // refuse by itself. The untouched 5000 coins and the empty event list show that a refused
  // purchase is neither charged nor rated.
  handler->PurchaseProductWithCoinsWithProductId(1);
  EXPECT_TRUE(log().containsSinceMark("Out 3"));
  EXPECT_EQ(prefs().getInt(keys::TotalCoins), 5000);
  EXPECT_TRUE(ratingEvents.empty());
}

}  // namespace
}  // namespace ringway
