#pragma once

namespace rw {
class Engine;
}

namespace ringway {

/// The Vungle adapter: start-up, the cached-advertisement test and playing the placement. Its
/// identifiers are `ZOLTSettings`' Vungle fields; the SDK caches the placement by itself.
class VungleAdHandler {
 public:
  static void Initialize(rw::Engine& engine);
  static bool HasCachedAd(rw::Engine& engine);
  static void ShowVideoAd(rw::Engine& engine);
  static void ShowVideoAdIncentivized() {}
  static void ShowVideoAdCustomized() {}
};

}  // namespace ringway
