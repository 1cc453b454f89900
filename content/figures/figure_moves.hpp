#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/animator_states.hpp"

namespace ringway::content {

/// The bool parameter that sends a standing figure from "Idle" into "Dance" (and back when
/// cleared).
inline constexpr std::string_view DanceParameter = "Dance";

/// A driver's one state, "Seated": legs forward, leaning back a little, the head looking round
/// now and then. The hands and feet are left to whatever pins them to the controls.
[[nodiscard]] std::shared_ptr<const rw::animation::AnimatorStates> driverMoves();

/// A standing figure's states: "Idle" (breathing, weight shifting) and "Dance" (arms waving,
/// stepping from foot to foot), switched by `DanceParameter`.
[[nodiscard]] std::shared_ptr<const rw::animation::AnimatorStates> dancerMoves();

}  // namespace ringway::content
