/*
 * Polls the shared privacy decision each frame and opens the notice through openNoticeWhenDue.
 */
#include "game/dialogs/privacy_policy_check.hpp"

#include "game/ads/ad_initializer.hpp"
#include "game/dialogs/notice_check.hpp"

namespace ringway {

void PrivacyPolicyCheck::update() {
  openNoticeWhenDue(*this, AdInitializer::WillShowPrivacyDialogue, PrivacyDialogue, PrivacyDialogueInstance);
}

}  // namespace ringway
