#pragma once

#include <string>
#include <vector>

#include "game/ads/advertisement_type.hpp"

namespace rw {
class Log;
class PreferenceStore;
class Random;
}  // namespace rw

namespace ringway {

/// One network entry of an advertisement event.
struct AdvertisementInfo {
  AdvertisementType Type = AdvertisementType::NONE;
  /// The network's name as the file writes it.
  std::string RawType;
  int Percentage = 0;
  /// The entry's draw range: [RandomRangeStart, RandomRangeEnd).
  int RandomRangeStart = 0;
  int RandomRangeEnd = 0;
};

/// What choosing a network needs from the engine: the skip counters, the draw and the log.
struct AdDrawServices {
  rw::PreferenceStore& prefs;
  rw::Random& random;
  rw::Log& log;
};

/// One moment of the game with its networks, their shares and its skip count.
class AdvertisementEvent {
 public:
  /// A draw that lands on an icon entry draws again, at most this many times; then nothing is
  /// shown. Only events whose drawable entries are all icons ever reach the limit.
  static constexpr int MaximumRedraws = 10;

  std::string RawName;
  AdvertisementEventType DefinedName = AdvertisementEventType::Default;
  std::vector<AdvertisementInfo> Advertisements;
  /// The sum of the shares: the end of the last range.
  int MaximumPercentage = 0;
  /// Requests answered with `NONE` before one is served; 0 serves every request.
  int SkipCount = 0;

  /// Lays the entries' ranges end to end in file order.
  void RefreshAdvertisementRandomRangeLimits();
  /// Skip counting, then a draw weighted by the shares.
  AdvertisementType GetRandomAdTypeShownThisTime(const AdDrawServices& services) const;
};

}  // namespace ringway
