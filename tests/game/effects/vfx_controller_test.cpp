/*
 * Checks which effect objects vfxController leaves in the scene after a selection, and the star
 * count it passes to the star reveal. The fixture gives it lists of templates whose objects all
 * carry one tag and have telling names, so a test reads the result as a list of names. Old effects
 * are destroyed at the end of a frame, so the tests step a frame after a change before they
 * compare that list.
 */
#include "game/effects/vfx_controller.hpp"

#include <gtest/gtest.h>

#include "game/effects/star_fx_controller.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

/// A template of one object tagged "Effects" named `name`.
rw::Template effect(std::string name) {
  // The closure takes over the name, so the template stays usable long after this function has
  // returned.
  return [name = std::move(name)](rw::Scene& scene, rw::GameObject* parent) -> rw::GameObject& {
    rw::GameObject& o = scene.create(name, parent);
    o.setTag("Effects");
    return o;
  };
}

std::vector<rw::Template> effects(const std::string& prefix, int count) {
  std::vector<rw::Template> out;
  out.reserve(static_cast<std::size_t>(count));
  // The digit in a name is the index in its list: prefix "StarC" with count 2 gives "StarC0" and
  // "StarC1".
  for (int i = 0; i < count; ++i) {
    out.push_back(effect(prefix + std::to_string(i)));
  }
  return out;
}

class VfxControllerTest : public EngineFixture {
 protected:
  VfxControllerTest() {
    loadScene("S", [this](rw::Scene& s) {
      auto& v = s.create("Vfx").addComponent<vfxController>();
      // The letter tells the star image and the digit the effect, so "StarC1" means image 2,
      // effect 1.
      v.starFx01Templates = effects("StarA", 2);
      v.starFx02Templates = effects("StarB", 2);
      v.starFx03Templates = effects("StarC", 2);
      v.starFx04Templates = effects("StarD", 2);
      v.starFx05Templates = effects("StarE", 2);
      v.bgFxTemplates = effects("Bg", 3);
      v.currentLevel = 9;  // replaced when the component starts
      vfx = v.handleAs<vfxController>();
      stars = s.create("Stars").addComponent<starFxController>().handleAs<starFxController>();
    });
  }
  /// The names of the live effect objects.
  std::vector<std::string> live() const {
    std::vector<std::string> names;
    for (rw::GameObject* o : engine_->findWithTag("Effects")) {
      names.push_back(o->name());
    }
    return names;
  }
  rw::Handle<vfxController> vfx;
  rw::Handle<starFxController> stars;
};

TEST_F(VfxControllerTest, StartsFromTheFirstStarImageAndEffectWithThreeStarsAndBackgroundOne) {
  EXPECT_EQ(vfx->currentStarImage, 0);
  EXPECT_EQ(vfx->currentStarFx, 0);
  EXPECT_EQ(vfx->currentLevel, 3);
  EXPECT_EQ(vfx->currentBgFx, 1);
  EXPECT_TRUE(live().empty());
}

TEST_F(VfxControllerTest, EachSelectionReplacesTheEffectsOnShow) {
  // Goes through the call by name with a boxed 64-bit integer, so the name binding is tested as
  // well as the method. Only the image was picked: "Bg1" and the 0 of "StarC0" come from the
  // starting values.
  EXPECT_FALSE(vfx->call("ChangedStarImage", std::vector<rw::Value>{std::int64_t{2}}).has_value());
  EXPECT_EQ(live(), (std::vector<std::string>{"Bg1", "StarC0"}));
  frames(1);

  vfx->ChangedStarFX(1);
  // Counted before the frame is stepped, when both StarC0 and StarC1 have been made.
  EXPECT_EQ(vfx->DesStarFxObjs.size(), 2U);
  frames(1);  // the old effects go at the end of the frame
  EXPECT_EQ(live(), (std::vector<std::string>{"Bg1", "StarC1"}));

  vfx->ChangedBgFx(2);
  frames(1);
  EXPECT_EQ(live(), (std::vector<std::string>{"Bg2", "StarC1"}));
}

TEST_F(VfxControllerTest, BackgroundZeroAndStarImagesOutsideTheFiveCreateNothing) {
  vfx->ChangedBgFx(0);
  frames(1);
  // A background change also shows the current star effect, so "StarA0" appears though no star was
  // picked. "Bg0" is in its list, so its absence is not due to a short list.
  EXPECT_EQ(live(), (std::vector<std::string>{"StarA0"}));
  vfx->ChangedStarImage(5);
  frames(1);
  EXPECT_TRUE(live().empty());
}

TEST_F(VfxControllerTest, AnEffectMissingFromItsListIsReportedAndSkipped) {
  vfx->ChangedStarFX(7);
  vfx->ChangedBgFx(-1);
  frames(1);
  EXPECT_TRUE(live().empty());
  // Each call shows both effects afresh, so the star effect 7 is reported by both calls, while -1
  // is set only by the second and is reported once.
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "vfxController: no effect 7 in starFx01Templates"), 2U);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "vfxController: no effect -1 in bgFxTemplates"), 1U);
}

TEST_F(VfxControllerTest, TheLevelSetsHowManyStarsTheRevealShows) {
  vfx->ChangedLevel(2);
  EXPECT_EQ(stars->ea, 2);
  engine().destroyImmediate(stars->gameObject());
  vfx->ChangedLevel(1);  // no reveal left: nothing to tell
  EXPECT_EQ(vfx->currentLevel, 1);
}

}  // namespace
}  // namespace ringway::testing
