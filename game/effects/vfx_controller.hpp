#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"

namespace ringway {

/// Chooses the effects shown around the star reveal from interface selectors: a star effect
/// (star image × effect), a background effect, and how many stars the reveal shows. Each
/// selection replaces every object tagged "Effects" with the newly chosen effects.
class vfxController : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "vfxController";
  static void describe(rw::TypeBuilder<vfxController>& type);
  static constexpr std::string_view EffectsTag = "Effects";

  /// One list of star effects per star image, indexed by `currentStarFx`.
  std::vector<rw::Template> starFx01Templates;
  std::vector<rw::Template> starFx02Templates;
  std::vector<rw::Template> starFx03Templates;
  std::vector<rw::Template> starFx04Templates;
  std::vector<rw::Template> starFx05Templates;
  /// The effect objects found (and destroyed) by the last `PlayStarFX`.
  std::vector<rw::ObjectHandle> DesStarFxObjs;
  /// Indexed by `currentBgFx`; entry 0 stands for "no background effect".
  std::vector<rw::Template> bgFxTemplates;
  int currentStarImage = 0;
  int currentStarFx = 0;
  int currentLevel = 3;
  int currentBgFx = 1;

  void start() override;

  void ChangedStarImage(int i);
  void ChangedStarFX(int i);
  void ChangedLevel(int i);
  void ChangedBgFx(int i);
  void PlayStarFX();

 private:
  void spawn(const std::vector<rw::Template>& templates, int index, const char* list);
};

}  // namespace ringway
