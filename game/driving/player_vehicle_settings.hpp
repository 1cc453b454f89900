#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// Dresses a vehicle model in play with the garage's choices for it: skin pattern, police
/// lights, number plate and company name.
class PlayerVehicleSettings : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PlayerVehicleSettings";
  static void describe(rw::TypeBuilder<PlayerVehicleSettings>& type);

  std::vector<rw::ObjectHandle> Patterns;
  std::vector<rw::ObjectHandle> PoliceLights;
  int SelectedSkin = 0;
  int SelectedLight = 0;
  std::vector<rw::Handle<rw::ui::Text>> CompanyName;
  std::vector<rw::Handle<rw::ui::Text>> NumberPlate;
  std::vector<rw::Handle<rw::ui::Image>> LogoImage;

  void start() override;
  void Settings();
};

}  // namespace ringway
