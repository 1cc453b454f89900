/*
 * Shows and edits the player's company name, driver name, logo and avatar, with the preferences as
 * the single source. A picture goes through two stages: SelectLogo and SelectAvatar change only a
 * pending index and its preview, and ChooseLogo and ChooseAvatar store it. Names are stored when a
 * field's edit ends and again in Close, which refuses to leave the editor while either is empty.
 * update copies the stored values to the permanent displays each frame, so a stored change reaches
 * them without being announced; the profile's own fields are refreshed by RememberCompanyInfo and
 * Close.
 */
#include "game/company/company_info.hpp"

#include "engine/core/engine.hpp"
#include "engine/prefs/preference_store.hpp"
#include "engine/ui/text_input_filter.hpp"
#include "game/garage/vehicles_controller.hpp"
#include "game/interface/object_switch.hpp"
#include "game/menu_kit/menu_objects.hpp"
#include "game/menu_kit/vehicle_lock_controller.hpp"
#include "game/shell/pref_keys.hpp"

namespace ringway {

void CompanyInfo::describe(rw::TypeBuilder<CompanyInfo>& type) {
  type.op("CompanyStats", &CompanyInfo::CompanyStats)
      .op("RememberCompanyInfo", &CompanyInfo::RememberCompanyInfo)
      .op("EditButtonPressed", &CompanyInfo::EditButtonPressed)
      .op("closeCompanyScreen", &CompanyInfo::closeCompanyScreen)
      .op("LogoSelectionButtonPressed", &CompanyInfo::LogoSelectionButtonPressed)
      .op("AvatarSelectionButtonPressed", &CompanyInfo::AvatarSelectionButtonPressed)
      .op("MM_LogoSelectionButtonPressed", &CompanyInfo::MM_LogoSelectionButtonPressed)
      .op("MM_AvatarSelectionButtonPressed", &CompanyInfo::MM_AvatarSelectionButtonPressed)
      .op("SelectLogo", &CompanyInfo::SelectLogo)
      .op("SelectAvatar", &CompanyInfo::SelectAvatar)
      .op("ChooseLogo", &CompanyInfo::ChooseLogo)
      .op("ChooseAvatar", &CompanyInfo::ChooseAvatar)
      .op("OnEndEditString_CompanyName", &CompanyInfo::OnEndEditString_CompanyName)
      .op("OnEndEditString_DriverName", &CompanyInfo::OnEndEditString_DriverName)
      .op("Close", &CompanyInfo::Close)
      .op("CancelPicker", &CompanyInfo::CancelPicker)
      .op("CancelEditing", &CompanyInfo::CancelEditing);
}

namespace {

void setText(const rw::Handle<rw::ui::Text>& text, const std::string& value) {
  if (rw::ui::Text* t = text.get()) {
    t->text = value;
  }
}

}  // namespace

const std::string& CompanyInfo::spriteAt(const std::vector<std::string>& sprites, std::string_view list,
                                         int index) {
  // Static because the function returns a reference, which must outlive the call when the list is
  // empty.
  static const std::string none;
  if (sprites.empty()) {
    return none;
  }
  if (const auto at = indexIn(sprites.size(), index)) {
    return sprites[*at];
  }
  // Once per list and index: the displays ask every frame.
  if (reportedIndexes_.emplace(std::string(list), index).second) {
    // Its result is not used; the fallback is the return below. With 5 sprites, index 7 gives the
    // first sprite, and the pair of list and index is reported a single time.
    indexOrFirst(engine().log(), list, sprites.size(), index);
  }
  return sprites.front();
}

void CompanyInfo::showSprite(const rw::Handle<rw::ui::Image>& image, const std::vector<std::string>& sprites,
                             std::string_view list, int index) {
  // An unset image is skipped before the index is looked at, so a bad index is not reported on its
  // account.
  if (rw::ui::Image* i = image.get()) {
    i->sprite = spriteAt(sprites, list, index);
  }
}

void CompanyInfo::update() {
  const rw::PreferenceStore& prefs = engine().prefs();
  // These read the stored index, not selectedAvatar, so a picture that is merely being tried out
  // does not show here.
  for (const auto* image : {&DriverAvatarInMM, &DriverAvatarInVS, &DriverAvatarInLS, &DriverAvatarPro}) {
    showSprite(*image, Avatar_Sprites, keys::SelectedAvatar, prefs.getInt(keys::SelectedAvatar));
  }
  for (const auto* image : {&LogoImageInMM, &LogoImageInVS, &LogoImageInLS, &LogoImagePro}) {
    showSprite(*image, Logo_Sprites, keys::SelectedLogo, prefs.getInt(keys::SelectedLogo));
  }
  const std::string company = prefs.getString(keys::CompanyName);
  const std::string driver = prefs.getString(keys::DriverName);
  for (const auto* text : {&CompanyNameInMM, &CompanyNameInVS, &CompanyNameInLS, &CompanyNamePro}) {
    setText(*text, company);
  }
  for (const auto* text : {&OwnerNameInMM, &OwnerNameInVS, &OwnerNameInLS, &OwnerNamePro}) {
    setText(*text, driver);
  }
  setText(TotalIncomeInPro, std::to_string(prefs.getInt(keys::TotalCoins)));
  setText(TotalLevelsInPro, std::to_string(prefs.getInt(keys::TotalLevels)));
}

// Fills the statistics once per call, unlike update. Vehicles without a lock controller are not
// counted: of 6 vehicles, one without a lock and two locked, the total is 3. With no garage set it
// is 0.
void CompanyInfo::CompanyStats() {
  const rw::PreferenceStore& prefs = engine().prefs();
  setText(TotalLevels, std::to_string(prefs.getInt(keys::TotalLevels)));
  int open = 0;
  if (const VehiclesController* garage = vehiclesController.get()) {
    for (std::size_t i = 0; i < garage->Vehicles.size(); ++i) {
      VehicleLockController* lock = garage->lockOf(static_cast<int>(i));
      if (lock == nullptr) {
        continue;
      }
      // A vehicle the garage has not shown yet has never evaluated its lock; evaluating it here
      // keeps it from counting as owned. Garage locks change no visuals when evaluated.
      lock->Unlock();
      if (!lock->islocked) {
        ++open;
      }
    }
  }
  setText(TotalVehicles, std::to_string(open));
  setText(TotalIncome, std::to_string(prefs.getInt(keys::TotalCoins)));
}

void CompanyInfo::RememberCompanyInfo() {
  const rw::PreferenceStore& prefs = engine().prefs();
  setText(CompanyName, prefs.getString(keys::CompanyName));
  setText(OwnerName, prefs.getString(keys::DriverName));
  selectedAvatar = prefs.getInt(keys::SelectedAvatar);
  showSprite(DriverAvatar, Avatar_Sprites, keys::SelectedAvatar, selectedAvatar);
  showSprite(Avatar, Avatar_Sprites, keys::SelectedAvatar, selectedAvatar);
  selectedLogo = prefs.getInt(keys::SelectedLogo);
  showSprite(CompanyLogo, Logo_Sprites, keys::SelectedLogo, selectedLogo);
  showSprite(Logo, Logo_Sprites, keys::SelectedLogo, selectedLogo);
  // Also brings the editor and the pending indexes in line with what is stored.
  fillEditor();
}

void CompanyInfo::fillEditor() {
  const rw::PreferenceStore& prefs = engine().prefs();
  // The stored names go into the fields themselves, not only their hints: a hint that looks like
  // a name, over an empty field, made Done refuse names the player could see.
  if (rw::ui::InputField* field = companyName.get()) {
    field->setText(prefs.getString(keys::CompanyName), false);
  }
  if (rw::ui::InputField* field = DriverName.get()) {
    field->setText(prefs.getString(keys::DriverName), false);
  }
  restoreStoredPictures();
}

// Throws away a pending picture choice and puts previews and picker tints back to the stored one.
// Both pickers call it on opening, so with logo 2 stored and 5 selected but not chosen, opening
// the avatar picker returns selectedLogo to 2.
void CompanyInfo::restoreStoredPictures() {
  const rw::PreferenceStore& prefs = engine().prefs();
  selectedLogo = prefs.getInt(keys::SelectedLogo);
  selectedAvatar = prefs.getInt(keys::SelectedAvatar);
  showSprite(Logo, Logo_Sprites, keys::SelectedLogo, selectedLogo);
  showSprite(Avatar, Avatar_Sprites, keys::SelectedAvatar, selectedAvatar);
  markChoice(LogoSelection, "Logo", selectedLogo);
  markChoice(AvatarSelection, "Avatar", selectedAvatar);
}

// Finds the choices by name, "Logo0", "Logo1" and so on, and dims all but the chosen one. The
// names must run without a gap, since the first missing number ends the search: after Logo0 and
// Logo1, a Logo3 would not be reached. An index beyond the last choice leaves all of them dimmed.
void CompanyInfo::markChoice(const rw::ObjectHandle& picker, std::string_view kind, int chosen) {
  const rw::GameObject* panel = picker.get();
  if (panel == nullptr) {
    return;
  }
  static constexpr glm::vec4 Chosen{1.0F, 1.0F, 1.0F, 1.0F};
  static constexpr glm::vec4 Other{0.55F, 0.55F, 0.55F, 0.8F};
  for (int i = 0;; ++i) {
    rw::GameObject* choice = panel->findChild(std::string(kind) + std::to_string(i));
    if (choice == nullptr) {
      break;
    }
    if (auto* image = choice->getComponent<rw::ui::Image>()) {
      image->color = i == chosen ? Chosen : Other;
    }
  }
}

void CompanyInfo::EditButtonPressed() {
  fillEditor();
  // Remembered for CancelEditing, which shows the profile again only when the editor was opened
  // from it.
  editingFromProfile_ = true;
  setActive(EditScreen, true);
  setActive(Profile, false);
}

// Hides both screens without storing anything; a pending picture stays in its field until the next
// restore.
void CompanyInfo::closeCompanyScreen() {
  setActive(Profile, false);
  setActive(EditScreen, false);
}

void CompanyInfo::LogoSelectionButtonPressed() {
  restoreStoredPictures();
  setActive(LogoSelection, true);
  setActive(AvatarSelection, false);
}

void CompanyInfo::AvatarSelectionButtonPressed() {
  restoreStoredPictures();
  setActive(AvatarSelection, true);
  setActive(LogoSelection, false);
}

void CompanyInfo::MM_LogoSelectionButtonPressed() {
  // This entry opens the editor straight on a picker, bypassing EditButtonPressed, so the fields
  // have to be filled here. The main page is hidden beneath it and comes back through ChooseLogo
  // or CancelPicker.
  fillEditor();
  editingFromProfile_ = false;
  setActive(EditScreen, true);
  setActive(LogoSelection, true);
  setActive(AvatarSelection, false);
  setActive(MainEditingInfo, false);
}

void CompanyInfo::MM_AvatarSelectionButtonPressed() {
  fillEditor();
  editingFromProfile_ = false;
  setActive(EditScreen, true);
  setActive(AvatarSelection, true);
  setActive(LogoSelection, false);
  setActive(MainEditingInfo, false);
}

// Changes the preview and the pending index; nothing is stored until ChooseLogo, so CancelPicker
// can still undo it.
void CompanyInfo::SelectLogo(int i) {
  selectedLogo = i;
  showSprite(Logo, Logo_Sprites, keys::SelectedLogo, i);
  markChoice(LogoSelection, "Logo", i);
}

void CompanyInfo::SelectAvatar(int i) {
  selectedAvatar = i;
  showSprite(Avatar, Avatar_Sprites, keys::SelectedAvatar, i);
  markChoice(AvatarSelection, "Avatar", i);
}

void CompanyInfo::ChooseLogo() {
  // The displays that update feeds pick this up on its next run, while the profile's CompanyLogo
  // waits for Close or RememberCompanyInfo. The editor stays open on its main page.
  engine().prefs().setInt(keys::SelectedLogo, selectedLogo);
  setActive(LogoSelection, false);
  setActive(MainEditingInfo, true);
}

void CompanyInfo::ChooseAvatar() {
  setActive(AvatarSelection, false);
  setActive(MainEditingInfo, true);
  engine().prefs().setInt(keys::SelectedAvatar, selectedAvatar);
}

void CompanyInfo::storeName(const rw::Handle<rw::ui::InputField>& field, std::string_view key) {
  const rw::ui::InputField* f = field.get();
  // Without a field the stored name stays as it is.
  if (f == nullptr) {
    return;
  }
  // The field's own text, not what it displays: an empty field shows its hint, and clearing a
  // name must store the empty string rather than the old name shown as the hint.
  engine().prefs().setString(key, rw::ui::cleanInputText(f->text(), NameCharacterLimit));
}

void CompanyInfo::OnEndEditString_CompanyName() {
  engine().log().info("On end edit string company name");
  storeName(companyName, keys::CompanyName);
}

void CompanyInfo::OnEndEditString_DriverName() {
  storeName(DriverName, keys::DriverName);
}

void CompanyInfo::Close() {
  // What the fields hold now counts, whether or not their edit was ended (Tab, or Done pressed
  // straight after typing, ends none).
  storeName(companyName, keys::CompanyName);
  storeName(DriverName, keys::DriverName);
  setActive(Profile, false);
  const rw::PreferenceStore& prefs = engine().prefs();
  // Takes the stored pictures, so a selection that was not confirmed does not reach the profile.
  showSprite(CompanyLogo, Logo_Sprites, keys::SelectedLogo, prefs.getInt(keys::SelectedLogo));
  showSprite(DriverAvatar, Avatar_Sprites, keys::SelectedAvatar, prefs.getInt(keys::SelectedAvatar));
  // Checks the names as stored, after cleaning, so the fields must be written first. If either is
  // empty, the dialog appears and the editor stays open; the other name remains stored.
  if (prefs.getString(keys::CompanyName).empty() || prefs.getString(keys::DriverName).empty()) {
    setActive(Dialog, true);
    return;
  }
  setActive(EditScreen, false);
  setText(CompanyName, prefs.getString(keys::CompanyName));
  setText(OwnerName, prefs.getString(keys::DriverName));
}

void CompanyInfo::CancelPicker() {
  setActive(LogoSelection, false);
  setActive(AvatarSelection, false);
  setActive(MainEditingInfo, true);
  // Resets the indexes too, or a later ChooseLogo could store the abandoned selection.
  restoreStoredPictures();
}

void CompanyInfo::CancelEditing() {
  // Closing the pickers first leaves the editor on its main page for the next opening. Names
  // stored when a field's edit ended are kept; what is dropped is the pending picture choice.
  CancelPicker();
  setActive(EditScreen, false);
  if (editingFromProfile_) {
    setActive(Profile, true);
  }
}

}  // namespace ringway
