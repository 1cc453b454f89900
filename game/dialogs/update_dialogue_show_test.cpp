/*
 * Hands the ad controller's flag, the notice template and the instance handle to
 * `openNoticeWhenDue` on every update.
 */
#include "game/dialogs/update_dialogue_show_test.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/notice_check.hpp"

namespace ringway {

void UpdateDialogueShowTest::update() {
  openNoticeWhenDue(*this, AdInitializer::WillShowUpdateDialogueOnMainMenu, UpdateDialogue,
                    UpdateDialogueInstance);
}

}  // namespace ringway
