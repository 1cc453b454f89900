#pragma once

#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "game/ads/product_record.hpp"

namespace ringway {

class DailyRewardUI;

enum class RewardType : int { Product = 0, Coins = 1, Diamonds = 2 };

/// One day of the daily reward cycle: coins, diamonds or one product of the gameplay settings.
struct DailyReward {
  int ProductIdToGive = 0;
  int CoinsToGive = 0;
  int DiamondsToGive = 0;
  RewardType Reward = RewardType::Coins;
  std::string Icon;
  /// The cell made for this day.
  rw::Handle<DailyRewardUI> UI;

  /// Makes this day's cell from `Template` under `P` and fills it; `Info` is the product of a
  /// product reward (null otherwise, or when the settings have no such product).
  void Init(rw::Engine& engine, const ProductRecord* Info, int index, rw::GameObject* P,
            const rw::Template& Template);
  /// Pays the reward into the preference store and returns the congratulation text.
  std::string GiveReward(rw::Engine& engine) const;
};

}  // namespace ringway
