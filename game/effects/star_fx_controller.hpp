#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Reveals rating stars one after another: with `ea` stars to show and `delay` d, the stars
/// appear at d, 2d, 3d... seconds of real time, and the reveal ends one delay after the last.
/// The down-arrow key starts it over (a developer shortcut).
class starFxController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "starFxController";
  static void describe(rw::TypeBuilder<starFxController>& type);
  /// The first three are hidden on `Reset()`.
  static constexpr int StarsHidden = 3;

  /// The instance of the running scene (set when it awakes); empty once it is destroyed.
  static rw::Handle<starFxController> myStarFxController;

  std::vector<rw::ObjectHandle> starFX;
  /// How many stars to reveal.
  int ea = 0;
  int currentEa = 0;
  float delay = 0.0F;
  float currentDelay = 0.0F;
  bool isEnd = false;
  int idStar = 0;

  void awake() override;
  void start() override;
  void update() override;

  /// Hides the stars and starts the reveal over.
  void Reset();
};

}  // namespace ringway
