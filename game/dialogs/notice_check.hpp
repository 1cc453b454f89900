#pragma once

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// One frame of a notice check: when the ad controller's decision `due` is set, it is cleared
/// (the notice opens at most once per run) and the dialog is built from `dialog` into
/// `instance`. Without a template the notice is dropped with a log line.
void openNoticeWhenDue(rw::Component& check, bool& due, const rw::Template& dialog,
                       rw::ObjectHandle& instance);

}  // namespace ringway
