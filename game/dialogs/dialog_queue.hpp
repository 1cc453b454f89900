#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// One dialog at a time: of the objects named in `Dialogs` (panels shown and hidden, or dialogs
/// built from templates), the first shown stays; any other that is shown while it is open is
/// hidden at once and waits, to be shown again, in the order they came, once the open one closes
/// (is hidden or destroyed).
///
/// The hiding happens late in the frame the dialog appeared. A dialog that changed the time scale
/// as it started (a pause, a slow-down) has the change undone while it waits and applied again
/// when it is shown; the dialogs that close set their own time scale as they always do. When two
/// dialogs appear in the same frame, a change of time scale in that frame is taken to be the
/// waiting one's.
class DialogQueue : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "DialogQueue";
  static void describe(rw::TypeBuilder<DialogQueue>& type);

  /// Object names of the dialogs that take turns.
  std::vector<std::string> Dialogs;

  void awake() override;
  void lateUpdate() override;

  /// The dialog shown now, and those waiting (oldest first); for tests and the state dump.
  [[nodiscard]] rw::ObjectHandle shown() const { return shown_; }
  [[nodiscard]] std::vector<rw::ObjectHandle> waiting() const;

 private:
  void findDialogs();
  [[nodiscard]] bool isWaiting(const rw::ObjectHandle& dialog) const;

  std::vector<rw::ObjectHandle> known_;
  std::size_t seenObjects_ = 0;
  rw::ObjectHandle shown_;
  struct Waiting {
    rw::ObjectHandle dialog;
    /// The time scale it set as it started, to set again when it is shown.
    std::optional<float> timeScale;
  };
  std::deque<Waiting> waiting_;
  /// The time scale as this queue last left it.
  float lastTimeScale_ = 1.0F;
};

}  // namespace ringway
