#pragma once

#include "engine/core/component.hpp"
#include "engine/render/material.hpp"

namespace ringway {

/// Gives the scene one of five sky materials, picked with equal chances, when the component
/// starts and on each `ChangeSkyBox()`. An unset pick leaves the scene without a sky.
class SkyBoxChanger : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "SkyBoxChanger";
  static void describe(rw::TypeBuilder<SkyBoxChanger>& type);

  rw::render::MaterialRef Skybox1;
  rw::render::MaterialRef Skybox2;
  rw::render::MaterialRef Skybox3;
  rw::render::MaterialRef Skybox4;
  rw::render::MaterialRef Skybox5;

  void start() override;
  void ChangeSkyBox();

 private:
  bool reportedNoWorld_ = false;
};

}  // namespace ringway
