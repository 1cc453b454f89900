/*
 * Builds the three notice dialogs as object trees and hands their builders to the checks that use
 * them. Each builder takes the frame from `dialogFrame`, steps up to its parent, the dialog's
 * root, and adds the handler there before the texts and buttons. A click finds its way back to the
 * handler by type name and operation name, so those strings have to match what the handler
 * registers.
 */
#include "content/dialogs/notice_dialogs.hpp"

#include "content/dialogs/dialog_parts.hpp"
#include "game/dialogs/information_dialogue_check.hpp"
#include "game/dialogs/information_dialogue_handler.hpp"
#include "game/dialogs/privacy_policy_check.hpp"
#include "game/dialogs/privacy_policy_handler.hpp"
#include "game/dialogs/update_dialogue_handler.hpp"
#include "game/dialogs/update_dialogue_show_test.hpp"

namespace ringway::content::dialogs {
namespace {

constexpr glm::vec2 NoticeFrame{640.0F, 380.0F};
// Centred at y 20, this box spans y -65 to 105, clear of the buttons below it, whose top edge is
// at -130 + 28 = -102.
constexpr glm::vec2 NoticeTextSize{580.0F, 170.0F};
// Measured from the frame's centre. Half the frame is 320 by 190 and half the button 25, so the
// button ends at 295 and 165, 25 units inside both edges.
constexpr glm::vec2 CloseButtonAt{270.0F, 140.0F};

/// The small "X" in the frame's top right corner.
void closeButton(rw::GameObject& frame, const std::string& name, std::string_view handler,
                 const std::string& operation) {
  dialogButton(frame, name, "X", CloseButtonAt, handler, operation, {50.0F, 50.0F});
}

}  // namespace

rw::GameObject& buildUpdateDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& frame = dialogFrame(scene, parent, "UpdateDialogue", NoticeFrame);
  // `dialogFrame` creates the frame under the root, so the parent exists here. The handler belongs
  // on this object because `dialogButton` aims its clicks at the frame's parent.
  rw::GameObject& root = *frame.parent().get();
  auto& handler = root.addComponent<UpdateDialogueHandler>();
  const auto type = UpdateDialogueHandler::TypeName;
  dialogText(frame, "UpdateTitle", "Update Available", {0.0F, 130.0F}, {520.0F, 56.0F}, 34.0F);
  // Built empty; the handler keeps a handle to it, through which the wording can be set later.
  handler.UpdateText =
      dialogText(frame, "UpdateText", "", {0.0F, 20.0F}, NoticeTextSize).handleAs<rw::ui::Text>();
  dialogButton(frame, "UpdateButton", "Update", {-125.0F, -130.0F}, type, "UpdateButtonPress");
  dialogButton(frame, "UpdateNotNowButton", "Not Now", {125.0F, -130.0F}, type, "NotNowButtonPressed");
  closeButton(frame, "UpdateCloseButton", type, "Done");
  return root;
}

rw::GameObject& buildPrivacyDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& frame = dialogFrame(scene, parent, "PrivacyDialogue", NoticeFrame);
  rw::GameObject& root = *frame.parent().get();
  auto& handler = root.addComponent<PrivacyPolicyHandler>();
  const auto type = PrivacyPolicyHandler::TypeName;
  dialogText(frame, "PrivacyTitle", "Privacy Policy", {0.0F, 130.0F}, {520.0F, 56.0F}, 34.0F);
  handler.Text = dialogText(frame, "PrivacyText", "", {0.0F, 20.0F}, NoticeTextSize).handleAs<rw::ui::Text>();
  dialogButton(frame, "PrivacyButton", "Read Policy", {-125.0F, -130.0F}, type, "PrivacyButtonPress");
  dialogButton(frame, "PrivacyOkButton", "OK", {125.0F, -130.0F}, type, "Done");
  closeButton(frame, "PrivacyCloseButton", type, "Done");
  return root;
}

rw::GameObject& buildInformationDialog(rw::Scene& scene, rw::GameObject* parent) {
  rw::GameObject& frame = dialogFrame(scene, parent, "InformationDialogue", NoticeFrame);
  rw::GameObject& root = *frame.parent().get();
  auto& handler = root.addComponent<InformationDialogueHandler>();
  const auto type = InformationDialogueHandler::TypeName;
  // The heading goes to the handler as well as the body, while the other two dialogs have fixed
  // titles.
  handler.Heading = dialogText(frame, "InformationHeading", "", {0.0F, 130.0F}, {520.0F, 50.0F}, 32.0F)
                        .handleAs<rw::ui::Text>();
  handler.Text =
      dialogText(frame, "InformationText", "", {0.0F, 20.0F}, NoticeTextSize).handleAs<rw::ui::Text>();
  dialogButton(frame, "InformationOkButton", "OK", {0.0F, -130.0F}, type, "DoneInformation");
  closeButton(frame, "InformationCloseButton", type, "DoneInformation");
  return root;
}

rw::GameObject& placeNoticeChecks(rw::Scene& scene) {
  rw::GameObject& checks = scene.create("NoticeChecks");
  // Only the builder's address is stored, so placing the checks creates no dialog.
  checks.addComponent<UpdateDialogueShowTest>().UpdateDialogue = &buildUpdateDialog;
  checks.addComponent<PrivacyPolicyCheck>().PrivacyDialogue = &buildPrivacyDialog;
  checks.addComponent<InformationDialogueCheck>().InformationDialogue = &buildInformationDialog;
  return checks;
}

}  // namespace ringway::content::dialogs
