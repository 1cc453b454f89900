#pragma once

#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace rw {
class Engine;
}

namespace ringway {

/// One tier of card gifts: what a card may give (products, diamonds, coins).
struct RandomCardTier {
  std::vector<int> ProductIds;
  std::vector<int> Diamonds;
  std::vector<int> Coins;
  int TierId = 0;
  bool GiveProduct = true;
  bool GiveCoins = true;
  bool GiveDiamonds = true;

  /// Draws and pays one gift; returns its text ("No Gift", "No Gift Left" when nothing can be given).
  std::string GiveRandomGift(rw::Engine& engine) const;
};

/// The card screen shown after a completed level: the player picks a card and gets a gift from
/// the tier of the level's place in the level list, then the done button tells the result screens.
class RandomCardGiftGenerator : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RandomCardGiftGenerator";
  static void describe(rw::TypeBuilder<RandomCardGiftGenerator>& type);

  rw::Handle<rw::ui::Text> CardResultShowText;
  std::vector<rw::ObjectHandle> Buttons;
  bool HideButtonsOnGiftGive = true;
  std::vector<RandomCardTier> Tiers;
  rw::ObjectHandle ObjectToRecieveMessageAfterGiftRecieve;
  std::string Message;
  rw::ObjectHandle DoneButton;

  void start() override;
  void GiveRandomGiftWithSelectedLevel();
  void GiveRandomGiftFromTier(int t);
  void GiftMessage();
  [[nodiscard]] int GetTotalTiersCount() const { return static_cast<int>(Tiers.size()); }
};

}  // namespace ringway
