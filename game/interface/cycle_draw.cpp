#include "game/interface/cycle_draw.hpp"

#include <algorithm>

#include "engine/core/random.hpp"

namespace ringway {

bool cycleDone(const std::vector<bool>& checked, bool freeBit) {
  return std::none_of(checked.begin(), checked.end(), [freeBit](bool mark) { return mark == freeBit; });
}

int drawCycleIndex(rw::Random& random, const std::vector<bool>& checked, bool& freeBit, int lastIndex) {
  const auto count = static_cast<int>(checked.size());
  if (count <= 1) {
    return count - 1;
  }
  int drawn = random.range(0, count);
  if (cycleDone(checked, freeBit)) {
    freeBit = !freeBit;
  }
  const auto eligible = [&](int i) {
    return checked[static_cast<std::size_t>(i)] == freeBit && i != lastIndex;
  };
  // Redrawing until an eligible entry comes up must have one to find; marks changed from outside
  // can leave none, and then any other entry will do.
  bool any = false;
  for (int i = 0; i < count && !any; ++i) {
    any = eligible(i);
  }
  if (!any) {
    return lastIndex == 0 ? 1 : 0;
  }
  while (!eligible(drawn)) {
    drawn = random.range(0, count);
  }
  return drawn;
}

}  // namespace ringway
