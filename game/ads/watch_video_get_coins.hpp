#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// A watch-video button: `UI` is shown exactly while a rewarded video is ready, without any
/// player action; pressing it plays the video, which pays coins when watched to the end. `UI`
/// should be another object than this one, which must stay active to watch.
class WatchVideoGetCoins : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "WatchVideoGetCoins";
  static void describe(rw::TypeBuilder<WatchVideoGetCoins>& type);

  rw::ObjectHandle UI;
  /// The last ready test.
  bool CanShow = false;

  void lateUpdate() override;
  void WatchVideoAndGetCoins();
};

}  // namespace ringway
