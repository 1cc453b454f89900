#pragma once

#include <vector>

namespace rw {
class Random;
}

namespace ringway {

/// The draw behind the rotating displays: each entry is shown once per cycle and never twice in a
/// row. `checked` holds one mark per entry; an entry is free in this cycle while its mark equals
/// `freeBit`. When no entry is free, `freeBit` flips, which frees them all without clearing the
/// marks. The result is drawn uniformly among the free entries other than `lastIndex`; the caller
/// marks it as used. Returns -1 for no entries; with a single entry, that entry.
[[nodiscard]] int drawCycleIndex(rw::Random& random, const std::vector<bool>& checked, bool& freeBit,
                                 int lastIndex);

/// True when no entry is free in this cycle.
[[nodiscard]] bool cycleDone(const std::vector<bool>& checked, bool freeBit);

}  // namespace ringway
