#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Shows its objects `Delay` seconds of game time after it starts.
class EnableAfterDelay : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "EnableAfterDelay";
  static void describe(rw::TypeBuilder<EnableAfterDelay>& type);

  std::vector<rw::ObjectHandle> Objects;
  float Delay = 0.0F;

  void start() override;
  void Enable();
};

}  // namespace ringway
