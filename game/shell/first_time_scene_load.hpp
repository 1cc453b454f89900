#pragma once

#include "engine/core/component.hpp"

namespace ringway {

/// Shows `OnLoad` on the very first visit of its scene only; the flag is stored under the
/// scene's own name and survives restarts.
class FirstTimeSceneLoad : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "FirstTimeSceneLoad";
  rw::ObjectHandle OnLoad;
  void start() override;
};

}  // namespace ringway
