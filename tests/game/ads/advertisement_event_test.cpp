/*
 * Checks how an event picks the network for a request: shares become adjoining number ranges, a
 * random draw selects one, and a skip count holds requests back first. Events are built directly
 * in code, without XML, and drawn from with the engine's preferences, random source and log. The
 * skip counters live in the preferences, so successive draws within a test influence each other.
 */
#include "game/ads/advertisement_event.hpp"

#include <gtest/gtest.h>

#include <map>

#include "engine/prefs/preference_store.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using T = AdvertisementType;

class AdvertisementEventTest : public EngineFixture {
 protected:
  static AdvertisementEvent event(const std::vector<std::pair<T, int>>& entries, int skip = 0,
                                  AdvertisementEventType name = AdvertisementEventType::GameComplete) {
    AdvertisementEvent e;
    e.DefinedName = name;
    e.RawName = std::string(nameOf(name));
    e.SkipCount = skip;
    for (const auto& [type, share] : entries) {
      e.Advertisements.push_back(AdvertisementInfo{type, std::string(nameOf(type)), share, 0, 0});
    }
    // The ranges and the total are derived from the shares, so this has to follow the last entry
    // added. Any later change to a share needs another refresh.
    e.RefreshAdvertisementRandomRangeLimits();
    return e;
  }
  AdDrawServices services() { return AdDrawServices{prefs(), engine().random(), log()}; }
  std::map<T, int> draws(const AdvertisementEvent& e, int count) {
    std::map<T, int> seen;
    for (int i = 0; i < count; ++i) {
      // A network that was not drawn has no key in the map, so the map's size tells how many
      // different results came up.
      ++seen[e.GetRandomAdTypeShownThisTime(services())];
    }
    return seen;
  }
};

TEST_F(AdvertisementEventTest, RangesLieEndToEndAndSharesActAsWeights) {
  // The running total gives 0 to 30 for UnityAd, 30 to 60 for Admob and 60 to 60 for Vungle. The
  // shares add up to 60, not 100, so each of the first two wins half of the draws.
  const AdvertisementEvent e = event({{T::UnityAd, 30}, {T::Admob, 30}, {T::Vungle, 0}});
  EXPECT_EQ(e.MaximumPercentage, 60);
  EXPECT_EQ(e.Advertisements[0].RandomRangeStart, 0);
  EXPECT_EQ(e.Advertisements[0].RandomRangeEnd, 30);
  EXPECT_EQ(e.Advertisements[1].RandomRangeStart, 30);
  EXPECT_EQ(e.Advertisements[1].RandomRangeEnd, 60);
  EXPECT_EQ(e.Advertisements[2].RandomRangeStart, e.Advertisements[2].RandomRangeEnd)
      << "share 0: empty range";

  const auto seen = draws(e, 2000);
  EXPECT_EQ(seen.size(), 2U) << "a share of 0 is never chosen";
  // About 1000 of the 2000 draws are expected for each network. The bound of 800 leaves ample room
  // for chance.
  EXPECT_GT(seen.at(T::UnityAd), 800);
  EXPECT_GT(seen.at(T::Admob), 800);
}

TEST_F(AdvertisementEventTest, NothingToDrawYieldsNone) {
  // A total of 0 leaves no range to draw from, whether the entries all have share 0 or there are
  // none.
  EXPECT_EQ(draws(event({{T::Admob, 0}, {T::UnityAd, 0}}), 50), (std::map<T, int>{{T::NONE, 50}}));
  EXPECT_EQ(draws(event({}), 5), (std::map<T, int>{{T::NONE, 5}}));
}

TEST_F(AdvertisementEventTest, SkipCountTwoServesEveryThirdRequestOnItsOwnKey) {
  // The stored counter goes 0, 1, 2: the first two requests raise it and yield NONE, the third
  // finds it at 2, serves Admob and sets it back to 0. Six requests make two full rounds, so the
  // key reads 0 afterwards.
  const AdvertisementEvent complete = event({{T::Admob, 100}}, 2);
  const AdvertisementEvent fail = event({{T::UnityAd, 100}}, 2, AdvertisementEventType::GameFail);
  std::vector<T> got;
  got.reserve(6);
  for (int i = 0; i < 6; ++i) {
    got.push_back(complete.GetRandomAdTypeShownThisTime(services()));
  }
  EXPECT_EQ(got, (std::vector<T>{T::NONE, T::NONE, T::Admob, T::NONE, T::NONE, T::Admob}));
  EXPECT_EQ(prefs().getInt("GameCompleteSkipCount"), 0);
  // One request on the other event raises only its own key to 1.
  EXPECT_EQ(fail.GetRandomAdTypeShownThisTime(services()), T::NONE);
  EXPECT_EQ(prefs().getInt("GameFailSkipCount"), 1);
  EXPECT_EQ(prefs().getInt("GameCompleteSkipCount"), 0) << "each event counts on its own key";
}

TEST_F(AdvertisementEventTest, IconEntriesAreDrawnAgainAndNeverReturned) {
  EXPECT_EQ(draws(event({{T::IconAd, 100}}), 3), (std::map<T, int>{{T::NONE, 3}}));
  EXPECT_EQ(log().count("Selection Screen None"), 3U);

  // Landing on the icon entry leads to another draw, so its half of the range goes to Chartboost
  // in the end.
  const auto mixed = draws(event({{T::IconAd, 50}, {T::Chartboost, 50}}), 200);
  EXPECT_EQ(mixed, (std::map<T, int>{{T::Chartboost, 200}}));
  EXPECT_GT(log().count("Was Selection Icon Ad, Looping Again"), 0U);
}

TEST_F(AdvertisementEventTest, AnEventOfIconsOnlyStopsAfterTenRedraws) {
  // Every redraw lands on an icon again, so only the limit ends the loop. The event then gives up
  // with one warning and returns NONE.
  const AdvertisementEvent icons = event({{T::IconAd, 40}, {T::IconAd, 60}});
  EXPECT_EQ(icons.GetRandomAdTypeShownThisTime(services()), T::NONE);
  EXPECT_EQ(log().count("Was Selection Icon Ad, Looping Again"), 11U) << "the first draw and ten redraws";
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "Drew Only Icon Ads"), 1U);
}

}  // namespace
}  // namespace ringway::testing
