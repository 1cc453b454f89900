#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class VehiclesController;

/// The company profile: company and driver names typed by the player, a logo and an avatar
/// picked from fixed sprite lists, and statistics. The four choices live in the preference store
/// and are shown every frame wherever the menus show the company.
///
/// Names are cleaned before they are stored: control characters are dropped and the text is cut
/// at `NameCharacterLimit` characters. A stored logo or avatar index outside its sprite list
/// shows the first sprite (logged once per index).
class CompanyInfo : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CompanyInfo";
  static void describe(rw::TypeBuilder<CompanyInfo>& type);

  static constexpr int NameCharacterLimit = 32;

  rw::Handle<rw::ui::Text> OwnerName;
  rw::Handle<rw::ui::Text> CompanyName;
  rw::Handle<rw::ui::Image> DriverAvatar;
  rw::Handle<rw::ui::Image> CompanyLogo;
  rw::Handle<VehiclesController> vehiclesController;
  rw::ObjectHandle EditScreen;
  rw::ObjectHandle Profile;
  std::vector<std::string> Logo_Sprites;
  std::vector<std::string> Avatar_Sprites;
  rw::ObjectHandle LogoSelection;
  rw::ObjectHandle AvatarSelection;
  rw::ObjectHandle MainEditingInfo;
  rw::Handle<rw::ui::Image> Logo;
  rw::Handle<rw::ui::Image> Avatar;
  rw::Handle<rw::ui::InputField> companyName;
  rw::Handle<rw::ui::InputField> DriverName;
  rw::Handle<rw::ui::Text> TotalVehicles;
  rw::Handle<rw::ui::Text> TotalLevels;
  rw::Handle<rw::ui::Text> TotalIncome;
  /// Never written.
  rw::Handle<rw::ui::Text> TotalVehiclesInPro;
  rw::Handle<rw::ui::Text> TotalLevelsInPro;
  rw::Handle<rw::ui::Text> TotalIncomeInPro;
  int selectedAvatar = 0;
  int selectedLogo = 0;
  rw::ObjectHandle Dialog;
  rw::Handle<rw::ui::Image> DriverAvatarInMM;
  rw::Handle<rw::ui::Image> DriverAvatarInVS;
  rw::Handle<rw::ui::Image> DriverAvatarInLS;
  rw::Handle<rw::ui::Image> LogoImageInMM;
  rw::Handle<rw::ui::Image> LogoImageInVS;
  rw::Handle<rw::ui::Image> LogoImageInLS;
  rw::Handle<rw::ui::Text> CompanyNameInMM;
  rw::Handle<rw::ui::Text> CompanyNameInVS;
  rw::Handle<rw::ui::Text> CompanyNameInLS;
  rw::Handle<rw::ui::Text> OwnerNameInMM;
  rw::Handle<rw::ui::Text> OwnerNameInVS;
  rw::Handle<rw::ui::Text> OwnerNameInLS;
  rw::Handle<rw::ui::Image> DriverAvatarPro;
  rw::Handle<rw::ui::Image> LogoImagePro;
  rw::Handle<rw::ui::Text> CompanyNamePro;
  rw::Handle<rw::ui::Text> OwnerNamePro;

  void update() override;

  void CompanyStats();
  void RememberCompanyInfo();
  void EditButtonPressed();
  void closeCompanyScreen();
  void LogoSelectionButtonPressed();
  void AvatarSelectionButtonPressed();
  void MM_LogoSelectionButtonPressed();
  void MM_AvatarSelectionButtonPressed();
  void SelectLogo(int i);
  void SelectAvatar(int i);
  void ChooseLogo();
  void ChooseAvatar();
  void OnEndEditString_CompanyName();
  void OnEndEditString_DriverName();
  void Close();
  /// The back key on a picker: closes it without a pick; the stored picture stays.
  void CancelPicker();
  /// The back key on the edit page: leaves it without storing anything more, back to the
  /// profile page when it was opened from there.
  void CancelEditing();

 private:
  /// The edit page as it opens: the stored names in the fields, the stored pictures previewed
  /// and marked in the pickers.
  void fillEditor();
  /// Shows `chosen` as the current choice among the buttons of `picker` ("Logo0", "Logo1", ...).
  void markChoice(const rw::ObjectHandle& picker, std::string_view kind, int chosen);
  void restoreStoredPictures();
  /// Entry `index` of `sprites`, or the first one (logged once per list and index).
  const std::string& spriteAt(const std::vector<std::string>& sprites, std::string_view list, int index);
  void showSprite(const rw::Handle<rw::ui::Image>& image, const std::vector<std::string>& sprites,
                  std::string_view list, int index);
  void storeName(const rw::Handle<rw::ui::InputField>& field, std::string_view key);

  std::set<std::pair<std::string, int>> reportedIndexes_;
  bool editingFromProfile_ = false;
};

}  // namespace ringway
