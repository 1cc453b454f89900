#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Moves its object to where the scene wants the icon advertisement: the local position of the
/// scene's object named "IconAdPosition", when the scene has one.
class IconAdPosition : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "IconAdPosition";
  static constexpr const char* MarkerName = "IconAdPosition";

  void start() override;
};

}  // namespace ringway
