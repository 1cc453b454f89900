#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Each time its object is enabled, hides the objects of `ToDisable`.
class DisableWhenEnabled : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DisableWhenEnabled";

  std::vector<rw::ObjectHandle> ToDisable;

  void onEnable() override;
};

}  // namespace ringway
