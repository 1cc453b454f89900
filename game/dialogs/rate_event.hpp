#pragma once

#include <string>

namespace ringway {

/// One event condition of the rating prompt: after `RateEventLimit` reports of the event named
/// `RateEventName` the dialog opens. The name is also the preference key that counts the reports.
struct RateEvent {
  std::string RateEventName;
  int RateEventLimit = 0;
};

}  // namespace ringway
