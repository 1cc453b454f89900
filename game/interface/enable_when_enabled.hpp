#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Each time its object is enabled, shows the objects of `ToEnable`.
class EnableWhenEnabled : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "EnableWhenEnabled";

  std::vector<rw::ObjectHandle> ToEnable;

  void onEnable() override;
};

}  // namespace ringway
