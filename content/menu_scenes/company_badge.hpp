#pragma once

#include <string>

#include "content/menu_scenes/main_menu_build.hpp"

namespace ringway::content::menu {

/// The company's name, driver, logo and avatar as one screen shows them.
struct CompanyBadge {
  rw::ui::Text* company;
  rw::ui::Text* driver;
  rw::ui::Image* logo;
  rw::ui::Image* avatar;
};

/// A badge in the top-left corner of `parent`; its logo and avatar open the profile's pickers.
/// Object names end in `suffix` ("InMM", "InVS", "InLS").
CompanyBadge companyBadge(rw::GameObject& parent, const std::string& suffix, MainMenuBuild& build);

}  // namespace ringway::content::menu
