#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace rw::tween {

/// The shape of a tween's progress over its time: how far along its path (0 start, 1 target) it
/// is after a given share of its time.
enum class Ease : std::uint8_t {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
};

inline constexpr std::array<Ease, 7> AllEases{Ease::Linear,  Ease::InQuad,   Ease::OutQuad,   Ease::InOutQuad,
                                              Ease::InCubic, Ease::OutCubic, Ease::InOutCubic};

/// The curve at `t`, a share of the tween's time. `t` is held in 0..1 (a value that is not a
/// number counts as 0), and the curve gives exactly 0 at 0 and exactly 1 at 1, so a tween that
/// reaches either end sits exactly on it.
[[nodiscard]] float ease(Ease curve, float t);

/// "linear", "easeInQuad", "easeOutQuad", "easeInOutQuad", "easeInCubic", "easeOutCubic",
/// "easeInOutCubic"; nothing for any other name.
[[nodiscard]] std::optional<Ease> easeFromName(std::string_view name);
[[nodiscard]] std::string_view easeName(Ease curve);

}  // namespace rw::tween
