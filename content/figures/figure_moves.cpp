/*
 * Defines the figure's key-framed clips and packs them into state sets for an animator: one seated
 * state for a driver, and an idle and a dance state for a dancer, switched by one bool parameter.
 * Tracks address parts by the node names that `buildFigure` also looks up, so renaming a node in
 * the model affects both. Every clip ends in the pose it starts with, so a repeat shows no jump.
 */
#include "content/figures/figure_moves.hpp"

#include <string>
#include <utility>

namespace ringway::content {
namespace {

using rw::animation::AnimationClip;
using rw::animation::AnimatorState;
using rw::animation::eulerTrack;

// Angles are degrees about the figure's own axes (x right, y up, z forward): a negative x turn
// swings a hanging limb forward, a negative z turn swings a left limb out to the side.

std::shared_ptr<const AnimationClip> seated() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Seated";
  // Equals the time of the head's last key. Only the head moves: it turns left from 1.6 to 2.1,
  // holds until 2.9 and is back by 3.4, then makes a smaller turn right that peaks at 4.6. The
  // other tracks have a single key and hold their pose.
  clip->length = 6.0F;
  clip->tracks = {
      eulerTrack("Torso", {{0.0F, {-12.0F, 0.0F, 0.0F}}}),
      // Looks ahead, glances left, ahead, right, ahead.
      eulerTrack("Head", {{0.0F, {10.0F, 0.0F, 0.0F}},
                          {1.6F, {10.0F, 0.0F, 0.0F}},
                          {2.1F, {8.0F, -18.0F, 0.0F}},
                          {2.9F, {8.0F, -18.0F, 0.0F}},
                          {3.4F, {10.0F, 0.0F, 0.0F}},
                          {4.6F, {10.0F, 8.0F, 0.0F}},
                          {5.2F, {10.0F, 0.0F, 0.0F}},
                          {6.0F, {10.0F, 0.0F, 0.0F}}}),
      eulerTrack("UpperLeg_L", {{0.0F, {-80.0F, 0.0F, -4.0F}}}),
      eulerTrack("UpperLeg_R", {{0.0F, {-80.0F, 0.0F, 4.0F}}}),
      eulerTrack("LowerLeg_L", {{0.0F, {60.0F, 0.0F, 0.0F}}}),
      eulerTrack("LowerLeg_R", {{0.0F, {60.0F, 0.0F, 0.0F}}}),
      eulerTrack("Foot_L", {{0.0F, {-15.0F, 0.0F, 0.0F}}}),
      eulerTrack("Foot_R", {{0.0F, {-15.0F, 0.0F, 0.0F}}}),
      // A starting bend for the arms; the grip on the wheel aims them from here.
      eulerTrack("UpperArm_L", {{0.0F, {-50.0F, 0.0F, -12.0F}}}),
      eulerTrack("UpperArm_R", {{0.0F, {-50.0F, 0.0F, 12.0F}}}),
      eulerTrack("LowerArm_L", {{0.0F, {-35.0F, 0.0F, 0.0F}}}),
      eulerTrack("LowerArm_R", {{0.0F, {-35.0F, 0.0F, 0.0F}}}),
  };
  return clip;
}

std::shared_ptr<const AnimationClip> idle() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Idle";
  clip->length = 3.0F;
  // Keys the same eleven parts as `dance`, the still ones included, so each part has a value in
  // both states when one gives way to the other. Left and right limbs mirror each other through
  // the sign of z: the upper arms go from 7 to 9 degrees outward and back. The head peaks at 1.2,
  // a little before the body's 1.5.
  clip->tracks = {
      eulerTrack("Hips",
                 {{0.0F, {0.0F, 0.0F, 0.0F}}, {1.5F, {0.0F, 4.0F, 2.0F}}, {3.0F, {0.0F, 0.0F, 0.0F}}}),
      eulerTrack("Torso",
                 {{0.0F, {0.0F, 0.0F, 0.0F}}, {1.5F, {2.5F, -3.0F, -2.0F}}, {3.0F, {0.0F, 0.0F, 0.0F}}}),
      eulerTrack("Head",
                 {{0.0F, {0.0F, 0.0F, 0.0F}}, {1.2F, {-4.0F, 10.0F, 0.0F}}, {3.0F, {0.0F, 0.0F, 0.0F}}}),
      eulerTrack("UpperArm_L",
                 {{0.0F, {0.0F, 0.0F, -7.0F}}, {1.5F, {3.0F, 0.0F, -9.0F}}, {3.0F, {0.0F, 0.0F, -7.0F}}}),
      eulerTrack("UpperArm_R",
                 {{0.0F, {0.0F, 0.0F, 7.0F}}, {1.5F, {3.0F, 0.0F, 9.0F}}, {3.0F, {0.0F, 0.0F, 7.0F}}}),
      eulerTrack("LowerArm_L", {{0.0F, {-10.0F, 0.0F, 0.0F}}}),
      eulerTrack("LowerArm_R", {{0.0F, {-10.0F, 0.0F, 0.0F}}}),
      eulerTrack("UpperLeg_L", {{0.0F, {0.0F, 0.0F, -3.0F}}}),
      eulerTrack("UpperLeg_R", {{0.0F, {0.0F, 0.0F, 3.0F}}}),
      eulerTrack("LowerLeg_L", {{0.0F, {0.0F, 0.0F, 0.0F}}}),
      eulerTrack("LowerLeg_R", {{0.0F, {0.0F, 0.0F, 0.0F}}}),
  };
  return clip;
}

std::shared_ptr<const AnimationClip> dance() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "Dance";
  clip->length = 1.2F;  // two steps, one to each side
  constexpr float Half = 0.6F;
  // Has to stay equal to the clip's length, and `Half` to half of it.
  constexpr float End = 1.2F;
  // The pose at `Half` is the starting pose with left and right swapped. At 0 the left arm is up
  // at -150 and the left thigh lifted by 45 with the knee bent by 60; at 0.6 the right side does
  // the same. The head has extra keys at 0.3 and 0.9, so it nods once per step.
  clip->tracks = {
      eulerTrack("Hips",
                 {{0.0F, {0.0F, -14.0F, 3.0F}}, {Half, {0.0F, 14.0F, -3.0F}}, {End, {0.0F, -14.0F, 3.0F}}}),
      eulerTrack("Torso",
                 {{0.0F, {4.0F, 8.0F, -6.0F}}, {Half, {4.0F, -8.0F, 6.0F}}, {End, {4.0F, 8.0F, -6.0F}}}),
      eulerTrack("Head", {{0.0F, {-6.0F, 0.0F, 8.0F}},
                          {Half * 0.5F, {8.0F, 0.0F, 0.0F}},
                          {Half, {-6.0F, 0.0F, -8.0F}},
                          {Half * 1.5F, {8.0F, 0.0F, 0.0F}},
                          {End, {-6.0F, 0.0F, 8.0F}}}),
      // The arms wave over the head in turn.
      eulerTrack(
          "UpperArm_L",
          {{0.0F, {0.0F, 0.0F, -150.0F}}, {Half, {-20.0F, 0.0F, -70.0F}}, {End, {0.0F, 0.0F, -150.0F}}}),
      eulerTrack("UpperArm_R",
                 {{0.0F, {-20.0F, 0.0F, 70.0F}}, {Half, {0.0F, 0.0F, 150.0F}}, {End, {-20.0F, 0.0F, 70.0F}}}),
      eulerTrack("LowerArm_L",
                 {{0.0F, {0.0F, 0.0F, -25.0F}}, {Half, {-70.0F, 0.0F, 0.0F}}, {End, {0.0F, 0.0F, -25.0F}}}),
      eulerTrack("LowerArm_R",
                 {{0.0F, {-70.0F, 0.0F, 0.0F}}, {Half, {0.0F, 0.0F, 25.0F}}, {End, {-70.0F, 0.0F, 0.0F}}}),
      // A knee lifts on each step.
      eulerTrack("UpperLeg_L",
                 {{0.0F, {-45.0F, 0.0F, -4.0F}}, {Half, {0.0F, 0.0F, -4.0F}}, {End, {-45.0F, 0.0F, -4.0F}}}),
      eulerTrack("UpperLeg_R",
                 {{0.0F, {0.0F, 0.0F, 4.0F}}, {Half, {-45.0F, 0.0F, 4.0F}}, {End, {0.0F, 0.0F, 4.0F}}}),
      eulerTrack("LowerLeg_L",
                 {{0.0F, {60.0F, 0.0F, 0.0F}}, {Half, {0.0F, 0.0F, 0.0F}}, {End, {60.0F, 0.0F, 0.0F}}}),
      eulerTrack("LowerLeg_R",
                 {{0.0F, {0.0F, 0.0F, 0.0F}}, {Half, {60.0F, 0.0F, 0.0F}}, {End, {0.0F, 0.0F, 0.0F}}}),
  };
  return clip;
}

}  // namespace

std::shared_ptr<const rw::animation::AnimatorStates> driverMoves() {
  // Built on the first call and shared by every later caller, so nothing belonging to a single
  // figure may be kept in it.
  static const auto moves = [] {
    auto states = std::make_shared<rw::animation::AnimatorStates>();
    states->states.push_back(AnimatorState{"Seated", seated()});
    // Converting to a pointer to const closes the set to changes once it is filled.
    return std::shared_ptr<const rw::animation::AnimatorStates>(std::move(states));
  }();
  return moves;
}

std::shared_ptr<const rw::animation::AnimatorStates> dancerMoves() {
  static const auto moves = [] {
    auto states = std::make_shared<rw::animation::AnimatorStates>();
    states->states.push_back(AnimatorState{"Idle", idle()});
    states->states.push_back(AnimatorState{"Dance", dance()});
    const std::string parameter(DanceParameter);
    // Transitions refer to states by name, so these strings have to match the ones pushed above.
    // The two test the same parameter for opposite values: true leads out of "Idle", false out of
    // "Dance", and neither can undo the other while the value stays put.
    states->transitions.push_back(
        {"Idle", "Dance", parameter, rw::animation::TransitionCondition::Bool, true, 0.3F});
    states->transitions.push_back(
        {"Dance", "Idle", parameter, rw::animation::TransitionCondition::Bool, false, 0.4F});
    return std::shared_ptr<const rw::animation::AnimatorStates>(std::move(states));
  }();
  return moves;
}

}  // namespace ringway::content
