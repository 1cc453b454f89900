#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace rw::animation {

/// Where the middle joint of a two-bone limb goes so that its end reaches `target`: `root` is the
/// fixed first joint, `upper` and `lower` the bones' lengths, and the limb bends towards `pole`
/// (a point, not a direction). A target out of reach straightens the limb towards it; one closer
/// than the bones allow folds it as far as they go.
[[nodiscard]] glm::vec3 middleJoint(const glm::vec3& root, const glm::vec3& target, float upper, float lower,
                                    const glm::vec3& pole);

/// The shortest rotation that turns direction `from` into direction `to` (both non-zero).
[[nodiscard]] glm::quat rotationBetween(const glm::vec3& from, const glm::vec3& to);

/// Keeps a figure's limbs whole while something else places their ends (hands pinned to a wheel,
/// feet to pedals): every late update, after the placing, each chain's two bones are turned so
/// that the end's joint lands where the end object now stands, bending towards the chain's hint,
/// and the end is put back exactly there. The bones keep their lengths; a target out of reach
/// leaves the limb pointing at it, with the end still at the target.
///
/// Late-update components run in the order they were added: add this one after whatever places
/// the ends, on the same object, so the limbs follow this frame's placing.
class TwoBoneReach : public Component {
 public:
  static constexpr std::string_view TypeName = "TwoBoneReach";

  struct Chain {
    /// The first bone; its object sits at the first joint and has `lower` as a child.
    ObjectHandle upper;
    /// The second bone; its object sits at the middle joint and has `end` as a child.
    ObjectHandle lower;
    /// The limb's end (a hand, a foot), at the end joint.
    ObjectHandle end;
    /// Which way the middle joint bends, in the local axes of this component's object (elbows
    /// down and out, knees forward and up).
    glm::vec3 bendHint{0.0F, 0.0F, 1.0F};
  };

  std::vector<Chain> chains;

  void start() override;
  void lateUpdate() override;

 private:
  void reach(const Chain& chain, const glm::vec3& endOffset, const glm::quat& facing) const;

  /// Per chain, where the end sits on the lower bone as built (read at start, before anything
  /// has placed it): the placing moves the end object, so its own offset no longer says that.
  std::vector<glm::vec3> endOffsets_;
};

}  // namespace rw::animation
