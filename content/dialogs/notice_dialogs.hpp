#pragma once

#include "engine/core/scene.hpp"

namespace ringway::content::dialogs {

/// The update notice template: "UpdateDialogue" with `UpdateDialogueHandler`, the text
/// "UpdateText" and the buttons "UpdateButton", "UpdateNotNowButton" and "UpdateCloseButton".
rw::GameObject& buildUpdateDialog(rw::Scene& scene, rw::GameObject* parent);
/// The privacy notice template: "PrivacyDialogue" with `PrivacyPolicyHandler`, the text
/// "PrivacyText" and the buttons "PrivacyButton" and "PrivacyCloseButton".
rw::GameObject& buildPrivacyDialog(rw::Scene& scene, rw::GameObject* parent);
/// The information notice template: "InformationDialogue" with `InformationDialogueHandler`,
/// the texts "InformationHeading" and "InformationText" and the button "InformationCloseButton".
rw::GameObject& buildInformationDialog(rw::Scene& scene, rw::GameObject* parent);

/// Places the three notice checks ("NoticeChecks" with `UpdateDialogueShowTest`,
/// `PrivacyPolicyCheck` and `InformationDialogueCheck`), each with its dialog template.
rw::GameObject& placeNoticeChecks(rw::Scene& scene);

}  // namespace ringway::content::dialogs
