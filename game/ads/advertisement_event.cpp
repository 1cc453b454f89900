/*
 * Turns the shares of one event into adjacent integer ranges and picks a network by finding the
 * range a random number falls in. The ranges have to be laid out before the first draw: until then
 * MaximumPercentage is 0 and nothing is chosen. The skip counter lives in the preference store
 * under a key made from the event's name, which is why a const method can advance it.
 */
#include "game/ads/advertisement_event.hpp"

#include <limits>

#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/prefs/preference_store.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {
void AdvertisementEvent::RefreshAdvertisementRandomRangeLimits() {
  // A settings file may give shares whose sum is beyond an int: the total stops at the largest
  // int, and the entries past it get empty ranges, so they are never chosen.
  constexpr int Largest = std::numeric_limits<int>::max();
  int total = 0;
  for (AdvertisementInfo& entry : Advertisements) {
    entry.RandomRangeStart = total;
    // The room left is compared before adding, because the sum itself could overflow. Shares of 50
    // and 30 give [0, 50) and [50, 80).
    entry.RandomRangeEnd = entry.Percentage > Largest - total ? Largest : total + entry.Percentage;
    total = entry.RandomRangeEnd;
  }
  MaximumPercentage = total;
}

AdvertisementType AdvertisementEvent::GetRandomAdTypeShownThisTime(const AdDrawServices& services) const {
  const std::string counterKey = keys::skipCount(nameOf(DefinedName));
  for (int redraws = 0; redraws <= MaximumRedraws; ++redraws) {
    if (SkipCount != 0) {
      const int n = services.prefs.getInt(counterKey) + 1;
      // With a SkipCount of 2 and a stored 0, two requests store 1 and 2 and show nothing; the
      // third gets n = 3, resets the counter and goes on to the draw.
      if (n <= SkipCount) {
        services.prefs.setInt(counterKey, n);
        return AdvertisementType::NONE;
      }
      services.log.info("Have To Skip Ad " + std::to_string(SkipCount) + " Times");
      services.prefs.setInt(counterKey, 0);
    }
    const int r = MaximumPercentage > 0 ? services.random.range(0, MaximumPercentage) : 0;
    // A lone icon entry could only be drawn again and again, so it ends here without using up the
    // redraws.
    if (Advertisements.size() == 1 && Advertisements.front().Type == AdvertisementType::IconAd) {
      services.log.info("Selection Screen None");
      return AdvertisementType::NONE;
    }
    const AdvertisementInfo* chosen = nullptr;
    for (const AdvertisementInfo& entry : Advertisements) {
      services.log.info("Advertisement " + std::string(nameOf(entry.Type)));
      // The end is exclusive: with shares of 50 and 30, 49 picks the first entry and 50 the
      // second. A share of 0 has equal ends and never matches.
      if (entry.RandomRangeStart <= r && r < entry.RandomRangeEnd) {
        chosen = &entry;
        break;
      }
    }
    if (chosen == nullptr) {
      return AdvertisementType::NONE;
    }
    if (chosen->Type != AdvertisementType::IconAd) {
      services.log.info("Random Number Was " + std::to_string(r) + " And Generating Ad " +
                        std::string(nameOf(chosen->Type)));
      return chosen->Type;
    }
    services.log.info("Was Selection Icon Ad, Looping Again");
  }
  services.log.warning("Drew Only Icon Ads " + std::to_string(MaximumRedraws + 1) + " Times At " + RawName +
                       ", No Ad Shown");
  return AdvertisementType::NONE;
}

}  // namespace ringway
