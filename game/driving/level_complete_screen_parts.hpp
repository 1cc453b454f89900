#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

// Small parts of the level-complete screen; each acts when the screen is first shown.

/// Shows the character that belongs to the chosen vehicle.
class characterDanceOnCompletion : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "characterDanceOnCompletion";
  std::vector<rw::ObjectHandle> characters;
  int vehicleNo = 0;
  void start() override;
};

/// Hides the in-play interface.
class disableUiOnComplete : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "disableUiOnComplete";
  std::vector<rw::ObjectHandle> ui;
  void start() override;
};

/// Hides its objects while its own object is shown, and brings them back when it goes.
class disableTimer : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "disableTimer";
  std::vector<rw::ObjectHandle> go;
  void start() override;
  void onDisable() override;
};

/// All but stops time (1e-5, not 0).
class stoptime : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "stoptime";
  void start() override;
};

}  // namespace ringway
