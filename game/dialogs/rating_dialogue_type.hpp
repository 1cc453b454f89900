#pragma once

#include <string_view>

namespace ringway {

/// Why the rating dialog is open; its buttons restart or stop the matching counting.
enum class RatingDialogueType { None = 0, DayBased = 1, LaunchCountBased = 2, EventBaseds = 3 };

/// The value's name as the log shows it ("DayBased").
[[nodiscard]] std::string_view ratingDialogueTypeName(RatingDialogueType type);

}  // namespace ringway
