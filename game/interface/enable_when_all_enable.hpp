#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// Once every object to check is active itself, shows the objects to enable (and, with
/// `SelfDestructAfter`, removes its own object). Checked after every frame's updates.
class EnableWhenAllEnable : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "EnableWhenAllEnable";

  std::vector<rw::ObjectHandle> ToCheck;
  std::vector<rw::ObjectHandle> ToEnable;
  bool SelfDestructAfter = false;

  void lateUpdate() override;
};

}  // namespace ringway
