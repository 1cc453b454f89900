#pragma once

#include <string>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"

namespace ringway::content {

/// The figure model's file under the models folder.
inline constexpr std::string_view FigureModelFile = "figure.glb";

/// A person from the figure model, standing on its own origin and facing +z: every part an
/// object of its own, named as the model names them. A part the model lacks (a damaged or
/// replaced file) is an empty handle, and whatever poses the figure skips it.
struct Figure {
  rw::ObjectHandle root;
  rw::ObjectHandle hips;
  rw::ObjectHandle torso;
  rw::ObjectHandle head;
  struct Limb {
    rw::ObjectHandle upper;
    rw::ObjectHandle lower;
    rw::ObjectHandle end;
  };
  Limb leftArm;
  Limb rightArm;
  Limb leftLeg;
  Limb rightLeg;
};

/// Builds a figure named `name` under `parent`. Every copy draws with the model's one mesh set and
/// its shared materials. `castShadows` off spares the shadow pass a figure that stands in another
/// model's shadow anyway (a driver in a car).
Figure buildFigure(rw::Scene& scene, rw::GameObject& parent, const std::string& name, bool castShadows);

}  // namespace ringway::content
