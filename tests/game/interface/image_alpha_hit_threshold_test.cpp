/*
 * Checks that the component sets the hit threshold of the image beside it, and that it copes with
 * an object that has no image.
 */
#include "game/interface/image_alpha_hit_threshold.hpp"

#include <gtest/gtest.h>

#include "tests/engine/ui/ui_fixture.hpp"

namespace ringway::testing {
namespace {

class ImageAlphaHitThresholdTest : public UiFixture {};

TEST_F(ImageAlphaHitThresholdTest, GivesTheImageOnItsObjectAThresholdOfOneHalf) {
  rw::Handle<rw::ui::Image> image;
  build([&](rw::Scene& s) {
    rw::GameObject& o = s.create("Shaped");
    image = o.addComponent<rw::ui::Image>().handleAs<rw::ui::Image>();
    o.addComponent<ImageAlphaHitThreshold>();
    s.create("Plain").addComponent<ImageAlphaHitThreshold>();  // no image: nothing to do
  });
  EXPECT_FLOAT_EQ(image->alphaHitTestMinimumThreshold, 0.5F);
}

}  // namespace
}  // namespace ringway::testing
