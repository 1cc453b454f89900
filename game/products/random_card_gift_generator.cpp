/*
 * Draws a random gift from a card tier, pays it and shows the result. The selected level's share
 * of the level total picks the tier, or a caller names it; the tier then draws a kind and an entry
 * until something is paid. Coins and diamonds go into the preference store, products through a
 * ProductInfo over the settings' own list. The message goes to the result text, the cards are
 * hidden if so configured, and the done button appears. Notifying the receiver is a separate step,
 * GiftMessage, which pays nothing.
 */
#include "game/products/random_card_gift_generator.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/ads/zolt_gameplay_settings.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/products/product_info.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
namespace {

/// Draws that come back empty-handed try again; a tier whose every enabled kind keeps failing
/// must still end.
constexpr int MaxDraws = 1000;

// The list must not be empty; the callers test that first. The upper bound given to range() is the
// entry count and so has to be exclusive: 3 entries give positions 0 to 2.
int pick(rw::Engine& engine, const std::vector<int>& entries) {
  return entries[static_cast<std::size_t>(engine.random().range(0, static_cast<int>(entries.size())))];
}

}  // namespace

std::string RandomCardTier::GiveRandomGift(rw::Engine& engine) const {
  if (!GiveProduct && !GiveCoins && !GiveDiamonds) {
    return "No Gift";
  }
  rw::PreferenceStore& prefs = engine.prefs();
  std::vector<ProductRecord>& products = ZOLTGameplaySettings::getProducts(prefs);
  std::string text;
  // A paid gift sets the text, which ends the loop. A kind that is switched off, has no entries or
  // yields an owned one-off product uses up one draw and is drawn again.
  for (int draw = 0; draw < MaxDraws && text.empty(); ++draw) {
    const int kind = engine.random().range(0, 3);
    if (kind == 0) {
      if (!GiveProduct || ProductIds.empty()) {
        continue;
      }
      const int id = pick(engine, ProductIds);
      if (id < 0 || static_cast<std::size_t>(id) >= products.size()) {
        engine.log().error("Card gift product " + std::to_string(id) + " is not in the product list");
        continue;
      }
      ProductInfo product(engine, products[static_cast<std::size_t>(id)]);
      if (product.CanPurchase()) {
        product.UpdatePurchase();
        // Spelt so on purpose: scenarios check the reward message word for word.
        text = "Congratulations You Have Recieved " + product.record().ProductName;
      } else if (!GiveCoins && !GiveDiamonds) {
        // Only products can be given in this branch. If each valid product listed is an owned
        // one-off, further draws are pointless and the method returns at once; with ids 2 and 5, a
        // consumable 5 keeps it drawing.
        bool anyLeft = false;
        for (int other : ProductIds) {
          if (other >= 0 && static_cast<std::size_t>(other) < products.size()) {
            const ProductRecord& record = products[static_cast<std::size_t>(other)];
            anyLeft = anyLeft || record.Consumeable || record.PurchasedCount == 0;
          }
        }
        if (!anyLeft) {
          return "No Gift Left";
        }
      }
    } else if (kind == 1) {
      if (!GiveCoins || Coins.empty()) {
        continue;
      }
      const int amount = pick(engine, Coins);
      prefs.setInt(keys::TotalCoins, addCoins(prefs.getInt(keys::TotalCoins), amount));
      text = "Congratulations You Have Recieved " + std::to_string(amount) + " Coins";
    } else {
      if (!GiveDiamonds || Diamonds.empty()) {
        continue;
      }
      const int amount = pick(engine, Diamonds);
      prefs.setInt(keys::TotalDiamonds, addCoins(prefs.getInt(keys::TotalDiamonds), amount));
      text = "Congratulations You Have Recieved " + std::to_string(amount) + " Diamonds";
    }
  }
  // The text is still empty when all draws failed, for instance when only coins are enabled but
  // Coins has no entries.
  if (text.empty()) {
    text = "No Gift Left";
  }
  engine.log().info(text);
  return text;
}

void RandomCardGiftGenerator::describe(rw::TypeBuilder<RandomCardGiftGenerator>& type) {
  type.op("GiveRandomGiftWithSelectedLevel", &RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel)
      .op("GiveRandomGiftFromTier", &RandomCardGiftGenerator::GiveRandomGiftFromTier)
      .op("GiftMessage", &RandomCardGiftGenerator::GiftMessage)
      .op("GetTotalTiersCount", &RandomCardGiftGenerator::GetTotalTiersCount);
}

void RandomCardGiftGenerator::start() {
  if (rw::GameObject* done = DoneButton.get()) {
    done->setActive(false);
  }
  // A text found under this name replaces the one set on the component; otherwise the handle
  // already set stays.
  if (rw::GameObject* result = engine().findAny("RandomCardResult")) {
    if (auto* text = result->getComponent<rw::ui::Text>()) {
      CardResultShowText = text->handleAs<rw::ui::Text>();
    }
  }
}

void RandomCardGiftGenerator::GiveRandomGiftWithSelectedLevel() {
  const int level = engine().prefs().getInt(keys::SelectedLevel);
  const int total = engine().prefs().getInt(keys::TotalLevels);
  engine().log().info("Selected Tier is " + std::to_string(level) + "  Tier " + std::to_string(total));
  if (total <= 0) {
    engine().log().error("Card gifts need the level total; none is stored");
    return;
  }
  // The share is computed in float, since integer division would drop it, and the cast cuts off
  // the fraction: level 7 of 20 with 4 tiers gives 0.35 * 4 = 1.4, so tier 1.
  const auto t = static_cast<int>(static_cast<float>(level) / static_cast<float>(total) *
                                  static_cast<float>(Tiers.size()));
  GiveRandomGiftFromTier(t);
}

void RandomCardGiftGenerator::GiveRandomGiftFromTier(int t) {
  engine().log().info("Tier " + std::to_string(t));
  // An unknown tier returns before anything changes: the cards stay up and the done button keeps
  // its state.
  if (t < 0 || static_cast<std::size_t>(t) >= Tiers.size()) {
    engine().log().error("There is no card tier " + std::to_string(t));
    return;
  }
  const std::string text = Tiers[static_cast<std::size_t>(t)].GiveRandomGift(engine());
  if (rw::ui::Text* shown = CardResultShowText.get()) {
    shown->text = text;
  }
  if (HideButtonsOnGiftGive) {
    for (const rw::ObjectHandle& card : Buttons) {
      if (rw::GameObject* c = card.get()) {
        c->setActive(false);
      }
    }
  }
  engine().log().info("Gift Message 1");
  if (rw::GameObject* done = DoneButton.get()) {
    done->setActive(true);
  }
}

void RandomCardGiftGenerator::GiftMessage() {
  engine().log().info("Gift Message 2");
  if (rw::GameObject* receiver = ObjectToRecieveMessageAfterGiftRecieve.get()) {
    receiver->sendMessage(Message, {}, false);
  }
}

}  // namespace ringway
