#include "engine/animation/two_bone_reach.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"

namespace rw::animation {

namespace {
constexpr float Tiny = 1e-5F;
}

glm::vec3 middleJoint(const glm::vec3& root, const glm::vec3& target, float upper, float lower,
                      const glm::vec3& pole) {
  const glm::vec3 toTarget = target - root;
  const float distance = glm::length(toTarget);
  const glm::vec3 toPole = pole - root;
  if (distance < Tiny) {
    // No direction to reach in: hang the middle joint towards the pole.
    const float p = glm::length(toPole);
    return p < Tiny ? root : root + toPole * (upper / p);
  }
  const glm::vec3 along = toTarget / distance;
  // The bend plane: the pole's offset across the line to the target. A pole on that line gives
  // no plane, so any direction across it will do.
  glm::vec3 across = toPole - along * glm::dot(toPole, along);
  if (glm::length(across) < Tiny) {
    across = glm::cross(along, std::abs(along.y) < 0.9F ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0));
  }
  across = glm::normalize(across);
  // The triangle root-middle-end with sides upper, lower and the reach, the reach clamped to
  // what the bones can span.
  const float reach = std::clamp(distance, std::abs(upper - lower) + Tiny, upper + lower - Tiny);
  const float cosRoot =
      std::clamp((upper * upper + reach * reach - lower * lower) / (2.0F * upper * reach), -1.0F, 1.0F);
  const float sinRoot = std::sqrt(std::max(0.0F, 1.0F - cosRoot * cosRoot));
  return root + upper * (cosRoot * along + sinRoot * across);
}

glm::quat rotationBetween(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 a = glm::normalize(from);
  const glm::vec3 b = glm::normalize(to);
  const float d = glm::dot(a, b);
  if (d < -1.0F + Tiny) {
    // Opposite: half a turn about any axis across them.
    glm::vec3 axis = glm::cross(a, glm::vec3(1, 0, 0));
    if (glm::length(axis) < Tiny) {
      axis = glm::cross(a, glm::vec3(0, 1, 0));
    }
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 c = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0F + d, c.x, c.y, c.z));
}

void TwoBoneReach::start() {
  endOffsets_.clear();
  for (const Chain& chain : chains) {
    const GameObject* end = chain.end.get();
    endOffsets_.push_back(end != nullptr ? end->transform().localPosition : glm::vec3(0.0F));
  }
}

void TwoBoneReach::lateUpdate() {
  // Chains added after the start take their end's offset as it stands now.
  for (std::size_t i = endOffsets_.size(); i < chains.size(); ++i) {
    const GameObject* end = chains[i].end.get();
    endOffsets_.push_back(end != nullptr ? end->transform().localPosition : glm::vec3(0.0F));
  }
  const glm::quat facing = transform().rotation();
  for (std::size_t i = 0; i < chains.size(); ++i) {
    reach(chains[i], endOffsets_[i], facing);
  }
}

void TwoBoneReach::reach(const Chain& chain, const glm::vec3& endOffset, const glm::quat& facing) const {
  GameObject* upper = chain.upper.get();
  GameObject* lower = chain.lower.get();
  GameObject* end = chain.end.get();
  if (upper == nullptr || lower == nullptr || end == nullptr) {
    return;
  }
  Transform& u = upper->transform();
  Transform& l = lower->transform();
  Transform& e = end->transform();
  // The whole limb is worked out from one walk up the tree, to the upper bone's parent; below it
  // the bones' own placements are enough. The figure's parts are scaled alike on every axis, so a
  // turn in the world is the same turn in a bone's parent's axes.
  const Transform* above = u.parent();
  const glm::mat4 parentWorld = above != nullptr ? above->worldMatrix() : glm::mat4(1.0F);
  const glm::mat3 parentAxes(parentWorld);
  const glm::quat parentTurn = glm::quat_cast(
      glm::mat3(glm::normalize(parentAxes[0]), glm::normalize(parentAxes[1]), glm::normalize(parentAxes[2])));

  glm::mat4 upperWorld = parentWorld * u.localMatrix();
  glm::mat4 lowerWorld = upperWorld * l.localMatrix();
  const glm::vec3 root(upperWorld[3]);
  const glm::vec3 middle(lowerWorld[3]);
  // The end's joint as the bones now hold it, and where the end was put.
  const glm::vec3 tip(lowerWorld * glm::vec4(endOffset, 1.0F));
  const glm::vec3 target(lowerWorld * glm::vec4(e.localPosition, 1.0F));
  const float upperLength = glm::length(middle - root);
  const float lowerLength = glm::length(tip - middle);
  if (upperLength < Tiny || lowerLength < Tiny) {
    return;
  }
  const glm::vec3 wanted =
      middleJoint(root, target, upperLength, lowerLength, root + facing * chain.bendHint);
  const glm::quat upperTurn = rotationBetween(middle - root, wanted - root) * parentTurn * u.localRotation;
  u.localRotation = glm::normalize(glm::inverse(parentTurn) * upperTurn);
  upperWorld = parentWorld * u.localMatrix();
  lowerWorld = upperWorld * l.localMatrix();

  // The lower bone, carried along by the upper one, now turns its tip onto the target.
  const glm::vec3 movedMiddle(lowerWorld[3]);
  const glm::vec3 movedTip(lowerWorld * glm::vec4(endOffset, 1.0F));
  if (glm::length(target - movedMiddle) > Tiny) {
    const glm::quat carried = parentTurn * u.localRotation;
    const glm::quat lowerTurn =
        rotationBetween(movedTip - movedMiddle, target - movedMiddle) * carried * l.localRotation;
    l.localRotation = glm::normalize(glm::inverse(carried) * lowerTurn);
    lowerWorld = upperWorld * l.localMatrix();
  }
  e.localPosition = glm::vec3(glm::inverse(lowerWorld) * glm::vec4(target, 1.0F));
}

}  // namespace rw::animation
