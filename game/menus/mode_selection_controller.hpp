#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

class LockController;

/// The mode cards: each card sits behind a global purchase lock; an open card is chosen by
/// storing its index in "SelectedLevel", a locked one is bought through the purchase dialog, and
/// every locked card the balance covers is bought automatically when the screen starts.
class ModeSelectionController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ModeSelectionController";
  static void describe(rw::TypeBuilder<ModeSelectionController>& type);

  int totalCoinsCount = 0;
  int ModeIndex = 0;
  /// The cards in display order; each carries a `LockController`.
  std::vector<rw::ObjectHandle> Modes;
  rw::ObjectHandle PurchaseDialog;
  rw::ObjectHandle NotCoinsDialog;

  void start() override;

  void HoverController(int mode);
  void UnlockModesAutomatically();
  void SelectModeNum(int i);
  void SelectMode();
  void PurchaseHandler();
  void YesClick();
  void NoClick();
  void OkClick();

 private:
  /// The lock of card `index`, or null (logged) when there is no such card.
  LockController* lockOf(int index);
};

}  // namespace ringway
