#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway::content::menu {

// Small views of the menu screens: they show state the game keeps elsewhere and change none.

/// Shows `Shown` exactly while `Watched` is hidden, from the next frame on: the tick of an item
/// whose padlock its lock has hidden (bought or free), the stars of a level that is open.
class ShownWhileHidden : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ShownWhileHidden";

  rw::ObjectHandle Watched;
  rw::ObjectHandle Shown;

  void lateUpdate() override;
};

/// Writes the name of the vehicle a carousel shows into `Label` every frame. `ShownIndex` reads
/// the carousel's index; an index without a name shows nothing.
class ShownVehicleName : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ShownVehicleName";

  std::vector<std::string> Names;
  std::function<int()> ShownIndex;
  rw::Handle<rw::ui::Text> Label;

  void lateUpdate() override;
};

/// A level button's row of stars: when the scene starts, the first n of `Stars` show a full star
/// and the rest an empty one, n being the level's best stored stars.
class LevelStarsView : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LevelStarsView";

  /// The level's number as the player sees it, from 1.
  int LevelNumber = 1;
  std::vector<rw::Handle<rw::ui::Image>> Stars;
  std::string FullStar;
  std::string EmptyStar;

  void start() override;
};

}  // namespace ringway::content::menu
