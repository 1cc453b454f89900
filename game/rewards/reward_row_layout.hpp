#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Lays its children out in one row from its left edge, `spacing` canvas units apart, with half
/// a spacing before the first: the daily reward dialog's row of day cells.
class RewardRowLayout : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RewardRowLayout";

  float spacing = 0.0F;

  void lateUpdate() override { Arrange(); }
  /// Places every child now.
  void Arrange();
};

}  // namespace ringway
