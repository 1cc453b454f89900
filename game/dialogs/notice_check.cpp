/*
 * Turns a shared decision flag into at most one opened dialog per time it is set.
 */
#include "game/dialogs/notice_check.hpp"

#include <string>

namespace ringway {

void openNoticeWhenDue(rw::Component& check, bool& due, const rw::Template& dialog,
                       rw::ObjectHandle& instance) {
  if (!due) {
    return;
  }
  // Cleared before the template check, so a missing template is logged once and not every frame.
  due = false;
  if (!dialog) {
    check.engine().log().error(std::string(check.type().name()) + " has no dialogue template to open");
    return;
  }
  instance = check.engine().instantiate(dialog).handle();
}

}  // namespace ringway
