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
  for (std::size_t i = 0; i < chains.size(); ++i) {
    reach(chains[i], endOffsets_[i]);
  }
}

void TwoBoneReach::reach(const Chain& chain, const glm::vec3& endOffset) const {
  GameObject* upper = chain.upper.get();
  GameObject* lower = chain.lower.get();
  GameObject* end = chain.end.get();
  if (upper == nullptr || lower == nullptr || end == nullptr) {
    return;
  }
  Transform& u = upper->transform();
  Transform& l = lower->transform();
  Transform& e = end->transform();
  const glm::vec3 target = e.position();
  const glm::vec3 root = u.position();
  const glm::vec3 middle = l.position();
  // The end's joint as the bones now hold it.
  const glm::vec3 tip = glm::vec3(l.worldMatrix() * glm::vec4(endOffset, 1.0F));
  const float upperLength = glm::length(middle - root);
  const float lowerLength = glm::length(tip - middle);
  if (upperLength < Tiny || lowerLength < Tiny) {
    return;
  }
  const glm::vec3 pole = root + transform().rotation() * chain.bendHint;
  const glm::vec3 wanted = middleJoint(root, target, upperLength, lowerLength, pole);
  u.setRotation(rotationBetween(middle - root, wanted - root) * u.rotation());
  // The lower bone, carried along by the upper one, now turns its tip onto the target.
  const glm::vec3 movedMiddle = l.position();
  const glm::vec3 movedTip = glm::vec3(l.worldMatrix() * glm::vec4(endOffset, 1.0F));
  if (glm::length(target - movedMiddle) > Tiny) {
    l.setRotation(rotationBetween(movedTip - movedMiddle, target - movedMiddle) * l.rotation());
  }
  e.setPosition(target);
}

}  // namespace rw::animation
