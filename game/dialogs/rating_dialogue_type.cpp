/*
 * Maps each reason for the rating dialog to its log text; None, like a value outside the
 * enumeration, leaves the switch and yields "None".
 */
#include "game/dialogs/rating_dialogue_type.hpp"

namespace ringway {

std::string_view ratingDialogueTypeName(RatingDialogueType type) {
  switch (type) {
    case RatingDialogueType::DayBased:
      return "DayBased";
    case RatingDialogueType::LaunchCountBased:
      return "LaunchCountBased";
    case RatingDialogueType::EventBaseds:
      return "EventBaseds";
    case RatingDialogueType::None:
      break;
  }
  return "None";
}

}  // namespace ringway
