#pragma once

#include <string_view>

#include "engine/core/engine.hpp"

namespace ringway {

/// The decision, once per run when the ad networks are initialised, of which notices from the
/// settings file (update, privacy, information) open in this run. It reads the values the
/// settings file put into the ad controller's shared state, sets the ad controller's WillShow
/// decisions and keeps in the preference store how often each notice has been considered.
class NoticeDialogues {
 public:
  static constexpr std::string_view TypeName = "NoticeDialogues";
  /// Registers "NoticeDialogues.DecideNotices".
  static void describe(rw::StaticOperations& operations);

  static void DecideNotices(rw::Engine& engine);
};

}  // namespace ringway
