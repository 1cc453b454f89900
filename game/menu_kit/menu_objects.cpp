/*
 * Small helpers for the menus: an optional click sound, a list index that falls back to the first
 * entry, and a coin sum that saturates.
 */
#include "game/menu_kit/menu_objects.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.hpp"
#include "game/audio/sound_controller.hpp"

namespace ringway {

void playClick(const rw::Handle<SoundController>& sounds) {
  if (SoundController* s = sounds.get()) {
    s->ButtonClick();
  }
}

int indexOrFirst(rw::Log& log, std::string_view what, std::size_t size, int index) {
  if (indexIn(size, index)) {
    return index;
  }
  log.warning(std::string(what) + " " + std::to_string(index) + " is outside the " + std::to_string(size) +
              " entries; showing the first");
  // An empty list gives 0 as well, so the caller must still test for entries before indexing.
  return 0;
}

int addCoins(int balance, int amount) {
  // Widened before adding: 2147483647 + 1 is 2147483648 here and comes back as 2147483647.
  const std::int64_t sum = std::int64_t{balance} + amount;
  if (sum > std::numeric_limits<int>::max()) {
    return std::numeric_limits<int>::max();
  }
  if (sum < std::numeric_limits<int>::min()) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(sum);
}

}  // namespace ringway
