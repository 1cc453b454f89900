/*
 * Turns a share of a tween's time into a share of its path, and maps curves to names and back.
 * ease settles both ends and not-a-number first. The helper curves therefore only see values
 * strictly between 0 and 1.
 */
#include "tween/easing.hpp"

namespace rw::tween {

namespace {

// Must keep the order of AllEases and of the enum, since both lookups go by index. A name left out
// still compiles and leaves an empty entry.
constexpr std::array<std::string_view, AllEases.size()> Names{
    "linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic", "easeInOutCubic"};

// The out and in-out forms are written from the far end (1 - u), so that t = 1 gives exactly 1
// rather than a sum that rounds near it.
float inQuad(float t) {
  return t * t;
}
float outQuad(float t) {
  const float u = 1.0F - t;
  return 1.0F - u * u;
}
// The halves meet at 0.5: 2 * 0.25 on one side, 1 - 2 * 0.25 on the other.
float inOutQuad(float t) {
  if (t < 0.5F) {
    return 2.0F * t * t;
  }
  const float u = 1.0F - t;
  return 1.0F - 2.0F * u * u;
}
float inCubic(float t) {
  return t * t * t;
}
float outCubic(float t) {
  const float u = 1.0F - t;
  return 1.0F - u * u * u;
}
float inOutCubic(float t) {
  if (t < 0.5F) {
    return 4.0F * t * t * t;
  }
  const float u = 1.0F - t;
  return 1.0F - 4.0F * u * u * u;
}

}  // namespace

float ease(Ease curve, float t) {
  // Written as a negation so that not-a-number also lands here; t <= 0 would be false for it.
  if (!(t > 0.0F)) {
    return 0.0F;
  }
  if (t >= 1.0F) {
    return 1.0F;
  }
  switch (curve) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return inQuad(t);
    case Ease::OutQuad:
      return outQuad(t);
    case Ease::InOutQuad:
      return inOutQuad(t);
    case Ease::InCubic:
      return inCubic(t);
    case Ease::OutCubic:
      return outCubic(t);
    case Ease::InOutCubic:
      return inOutCubic(t);
  }
  return t;
}

std::optional<Ease> easeFromName(std::string_view name) {
  for (std::size_t i = 0; i < Names.size(); ++i) {
    if (Names[i] == name) {
      return AllEases[i];
    }
  }
  return std::nullopt;
}

std::string_view easeName(Ease curve) {
  // There is no range check, so the value must be one of the enumerators.
  return Names[static_cast<std::size_t>(curve)];
}

}  // namespace rw::tween
