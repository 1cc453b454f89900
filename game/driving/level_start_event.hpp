#pragma once

#include "engine/core/component.hpp"
#include "engine/core/event_list.hpp"

namespace ringway {

/// Runs the calls a level makes as it begins (lay out the level, place the vehicle, show the
/// objective) once, on the first frame the scene updates: by then every component of the scene has
/// started, so the calls see the choices that the controllers read when they started.
class LevelStartEvent : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LevelStartEvent";

  rw::EventList onLevelStart;

  void update() override;

 private:
  bool fired_ = false;
};

}  // namespace ringway
