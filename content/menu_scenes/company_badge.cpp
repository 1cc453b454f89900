/*
 * Builds a small corner box with a company's logo, avatar and two name labels, and makes both
 * pictures clickable. A click shows the company profile and calls the matching selection operation
 * on the company controller. The returned pointers let the caller fill in the texts and pictures
 * later, as the labels start empty.
 */
#include "content/menu_scenes/company_badge.hpp"

#include "content/menu_scenes/menu_layout.hpp"
#include "content/menu_scenes/menu_style.hpp"

namespace ringway::content::menu {

CompanyBadge companyBadge(rw::GameObject& parent, const std::string& suffix, MainMenuBuild& build) {
  rw::GameObject& badge = box(parent, "CompanyBadge" + suffix, TopLeft, {230.0F, -60.0F}, {420.0F, 100.0F});
  CompanyBadge shown{};
  shown.logo = &imageAt(badge, "Logo" + suffix, sprites::logo(0), Left, {50.0F, 0.0F}, {80.0F, 80.0F});
  shown.avatar = &imageAt(badge, "Avatar" + suffix, sprites::avatar(0), Left, {140.0F, 0.0F}, {80.0F, 80.0F});
  shown.company = &labelAt(badge, "CompanyName" + suffix, "", Left, {300.0F, 18.0F}, {200.0F, 36.0F});
  shown.driver = &labelAt(badge, "OwnerName" + suffix, "", Left, {300.0F, -18.0F}, {200.0F, 36.0F});
  // The button is added to the picture's own object, so the logo itself takes the click.
  auto& logoButton = shown.logo->gameObject().addComponent<rw::ui::Button>();
  showOnClick(logoButton, {build.companyProfile}, true);
  bindClick(logoButton, *build.company, "MM_LogoSelectionButtonPressed");
  auto& avatarButton = shown.avatar->gameObject().addComponent<rw::ui::Button>();
  showOnClick(avatarButton, {build.companyProfile}, true);
  bindClick(avatarButton, *build.company, "MM_AvatarSelectionButtonPressed");
  return shown;
}

}  // namespace ringway::content::menu
