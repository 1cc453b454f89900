/*
 * Drives the rotating icon ad and the watch-video button through an ad scene, with pictures
 * answered by a fake fetcher instead of the network. A test prepares its replies, icon list and
 * delay, loads the scene, asks AdInitializer for the icon and then runs frames, since downloads,
 * rotation and clean-up advance with them. The outcome is read back from the icon handler, the
 * framework's pictures, the log and the pages the platform was asked to open.
 */
#include <gmock/gmock.h>
#include <stb_image_write.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/game_object.hpp"
#include "game/ads/ad_initializer.hpp"
#include "game/ads/icon_ad_handler.hpp"
#include "game/ads/icon_ad_position.hpp"
#include "game/ads/place_ad_framework.hpp"
#include "game/ads/watch_video_get_coins.hpp"
#include "tests/game/ads/ads_fixture.hpp"

namespace ringway::testing {
namespace {

using ::testing::ElementsAre;

/// A PNG of `width` x `height` pixels, made in memory.
std::string pngOf(int width, int height) {
  std::string bytes;
  const std::vector<unsigned char> pixels(
      static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 200);
  // stb hands the encoded file over through a plain C callback, possibly in several pieces, so the
  // lambda captures nothing, gets the string as its context pointer and appends.
  stbi_write_png_to_func(
      [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<char*>(data), size);
      },
      &bytes, width, height, 4, pixels.data(), width * 4);
  return bytes;
}

class IconAdsTest : public AdsFixture {
 protected:
  void SetUp() override {
    install();
    // The third page is no web address on purpose: such an icon still takes its turn in the
    // rotation, and its page is refused when pressed.
    icons = {{"http://icons.test/1.png", "https://store.test/1"},
             {"http://icons.test/2.png", "https://store.test/2"},
             {"http://icons.test/3.png", "javascript:alert(1)"}};
    fetcher->serve("http://icons.test/1.png", readText(sampleServer() / "icons/ringway_rally.png"));
    fetcher->serve("http://icons.test/2.png", pngOf(40, 20));
    fetcher->serve("http://icons.test/3.png", readText(sampleServer() / "icons/ringway_trucks.png"));
  }
  /// The ad scene with this test's icon list and delay in place of the shipped settings' ones,
  /// which the controller reads when the scene starts.
  void loadIconScene() {
    loadAdScene();
    // Set after the load, because the starting scene fills these statics from the shipped settings
    // and would replace earlier values.
    AdInitializer::Icons = icons;
    AdInitializer::DelayPerIconAd = delay;
  }
  std::vector<IconAd> icons;
  float delay = 5.0F;

  IconAdHandler* icon() {
    // Looked up afresh on each call, and null while no icon object exists. Callers such as
    // shownOver dereference it unchecked, so ShowIconAd and a few frames have to come first.
    rw::GameObject* object = engine().findAny("IconAd");
    return object != nullptr ? object->getComponent<IconAdHandler>() : nullptr;
  }
  /// The icons shown, in order, over `seconds` of game time.
  std::vector<int> shownOver(double seconds) {
    std::vector<int> shown;
    const double end = engine().time().time + seconds;
    while (engine().time().time < end) {
      frames(1);
      const int now = icon()->currentshowingiconindex;
      // Records changes, not frames: a negative index means no picture yet, and an icon whose
      // download fails leaves the index as it was and adds nothing.
      if (now >= 0 && (shown.empty() || shown.back() != now)) {
        shown.push_back(now);
      }
    }
    return shown;
  }
};

TEST_F(IconAdsTest, TheIconsRotateEachForItsDelay) {
  loadIconScene();
  AdInitializer::ShowIconAd(engine());
  frames(3);
  ASSERT_NE(icon(), nullptr);
  EXPECT_FLOAT_EQ(icon()->DelayPerAd, 5.0F);
  // At 5 seconds each, the icons change at about 0, 5, 10 and 15 seconds; 19 stops short of the
  // next change at 20.
  EXPECT_THAT(shownOver(19.0), ElementsAre(0, 1, 2, 0));
  EXPECT_EQ(log().count("Done Icon From URL http://icons.test/1.png"), 2U);
  const rw::ui::Image& image = *icon()->icon;
  // A copy, because the handler that owns the path goes away with its object below. For the same
  // reason image and picture must not be used after the destroy.
  const std::filesystem::path drawn = icon()->spriteFile;
  EXPECT_EQ(image.sprite, drawn.string()) << "the interface draws the picture from its file";
  EXPECT_TRUE(std::filesystem::exists(drawn));
  EXPECT_EQ(image.color, glm::vec4(1.0F));
  const Picture* picture = framework->pictures().find(icon()->spriteName());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->width, 96);
  EXPECT_EQ(icon()->iconWidth, 96);

  engine().destroy(icon()->gameObject());
  frames(1);
  EXPECT_EQ(framework->pictures().size(), 0U) << "a gone icon leaves no picture behind";
  EXPECT_FALSE(std::filesystem::exists(drawn)) << "nor its file";
}

TEST_F(IconAdsTest, AFailedOrOversizedPictureIsSkipped) {
  fetcher->reply("http://icons.test/2.png", rw::net::HttpReply{false, 404, {}, "HTTP status 404"});
  // Just 4096 pixels in total, so it is the width that breaks the limit, not the amount of data.
  fetcher->serve("http://icons.test/3.png", pngOf(4096, 1));
  icons.push_back({"http://icons.test/4.png", "https://store.test/4"});
  fetcher->serve("http://icons.test/4.png", "<html>not a picture</html>");
  loadIconScene();
  AdInitializer::ShowIconAd(engine());
  frames(3);
  // Icons 2, 3 and 4 have their turns at about 5, 10 and 15 seconds and fail; at 20 the first
  // comes round again, within the 21 seconds run. shownOver merges that with the earlier 0.
  EXPECT_THAT(shownOver(21.0), ElementsAre(0)) << "the first picture stays while the others fail";
  EXPECT_EQ(log().count(rw::LogLevel::Error, "HTTP status 404"), 1U);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "4096x1 pixels"), 1U);
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Icon From URL http://icons.test/4.png Skipped: not a picture"),
            1U);
  EXPECT_EQ(icon()->currentindex, 0) << "the rotation has come round again";
}

TEST_F(IconAdsTest, WithoutAPositiveDelayTheIconKeepsItsOwn) {
  delay = 0.0F;
  loadIconScene();
  AdInitializer::ShowIconAd(engine());
  frames(3);
  EXPECT_FLOAT_EQ(icon()->DelayPerAd, 5.0F);
  frames(60);
  const auto pictures =
      std::count_if(fetcher->requests().begin(), fetcher->requests().end(),
                    [](const rw::net::HttpGet& get) { return get.url.starts_with("http://icons.test/"); });
  EXPECT_EQ(pictures, 1) << "one picture per delay, not one per frame";
}

TEST_F(IconAdsTest, PressingOpensTheShownIconsPageOnlyOnceOneHasArrived) {
  // The held reply keeps the first picture on its way, so the first press below meets an icon with
  // nothing to show yet.
  fetcher->hold("http://icons.test/1.png");
  loadIconScene();
  AdInitializer::ShowIconAd(engine());
  frames(3);
  icon()->IconAdDidPressed();
  EXPECT_TRUE(platform().openedUrls().empty());
  EXPECT_EQ(icon()->icon->color.a, 0.0F) << "transparent until a picture has arrived";
  fetcher->release("http://icons.test/1.png");
  frames(2);
  EXPECT_FALSE(icon()->call("IconAdDidPressed"));
  EXPECT_THAT(platform().openedUrls(), ElementsAre("https://store.test/1"));
  EXPECT_TRUE(log().containsSinceMark(" Opening URL  https://store.test/1"));

  // Puts the third icon on show by hand, skipping ten seconds of rotation, to press the one whose
  // page is not a web address.
  icon()->currentshowingiconindex = 2;
  icon()->IconAdDidPressed();
  EXPECT_EQ(platform().openedUrls().size(), 1U) << "a javascript: page is refused";
  EXPECT_EQ(log().count(rw::LogLevel::Error, "Refusing To Open URL |javascript:alert(1)|"), 1U);
}

TEST_F(IconAdsTest, TheIconTakesTheScenesIconPositionWhenThereIsOne) {
  loadAdScene("WithMarker", [](rw::Scene& scene) {
    scene.create(IconAdPosition::MarkerName).transform().localPosition = glm::vec3(10.0F, -20.0F, 0.0F);
  });
  AdInitializer::ShowIconAd(engine());
  frames(2);
  EXPECT_EQ(icon()->transform().localPosition, glm::vec3(10.0F, -20.0F, 0.0F));

  // A second scene without the marker shows that the position belongs to the scene and does not
  // carry over from the first.
  loadAdScene("WithoutMarker");
  AdInitializer::ShowIconAd(engine());
  frames(2);
  EXPECT_EQ(icon()->transform().localPosition, glm::vec3(0.0F));
}

TEST_F(IconAdsTest, TheWatchVideoButtonShowsItselfWhileAVideoIsReady) {
  serveSampleSettings();
  loadAdScene("Menu", [](rw::Scene& scene) { placeWatchVideoButton(scene, scene.create("Canvas")); });
  rw::GameObject* button = engine().findAny("WatchVideoButton");
  ASSERT_NE(button, nullptr);
  frames(1);
  EXPECT_FALSE(button->activeSelf()) << "no video before the networks are up";
  startUp();
  EXPECT_TRUE(button->activeSelf()) << "shown without any player action";
  auto* watch = engine().findAny("WatchVideo")->getComponent<WatchVideoGetCoins>();
  EXPECT_TRUE(watch->CanShow);
  EXPECT_FALSE(watch->call("WatchVideoAndGetCoins"));
  frames(1);
  EXPECT_FALSE(button->activeSelf()) << "the video is playing";
  framesUntil([this] { return !framework->screen().overlayShown(); });
  // The button may need a few more frames after the overlay closes, so it gets a bounded wait of
  // its own.
  framesUntil([button] { return button->activeSelf(); }, 30);
  EXPECT_TRUE(button->activeSelf());
  EXPECT_EQ(prefs().getInt("TotalCoins"), AdInitializer::CoinsPerVideo);
}

}  // namespace
}  // namespace ringway::testing
