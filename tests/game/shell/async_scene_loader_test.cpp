/*
 * Follows a loading screen frame by frame while it loads another scene. open() registers a target
 * that takes a chosen number of frames to build and then loads a screen whose starter passes the
 * wanted scene name to the loader. The tests advance the frames and compare the percentage, the
 * bars, the fades and the active scene. They read the widgets through the handles in `screen`,
 * which are filled in while the loading scene is built.
 */
#include "game/shell/async_scene_loader.hpp"

#include <gmock/gmock.h>

#include "engine/ui/image.hpp"
#include "game/shell/load_custom_scene_on_start.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

// This bounds the trace loop, so a load that never finishes fails the test and does not hang it.
// The longest case needs 68 frames, 60 of waiting and 8 of loading.
constexpr int FrameLimit = 600;

/// A loading screen built as the game's is, whose starter loads a fixed scene. Every widget
/// starts in a state the loader must change, so each change it makes is visible.
class ASyncSceneLoaderTest : public EngineFixture {
 protected:
  /// Registers "Target", built in `steps` frames, and opens a loading screen that loads `target`;
  /// the bars exist either way but are linked to the loader only with `linkBars`.
  void open(const std::string& target, int steps, bool linkBars) {
    // "Target" is registered even when another name is to be loaded, so the unknown-target test
    // depends on the name alone.
    engine().scenes().add("Target", std::vector<rw::SceneBuildStep>(static_cast<std::size_t>(steps),
                                                                    [](rw::Scene& s) { s.create("Part"); }));
    loadScene("Loading", [&](rw::Scene& s) {
      rw::GameObject& black = s.create("BlackGui");
      auto& blackGroup = black.addComponent<rw::ui::UIGroup>();
      blackGroup.blocksRaycasts = false;
      auto& blackFade = black.addComponent<HDK_UIFade>();
      blackFade.TextIn = true;

      rw::GameObject& panel = s.create("LoadingScreen");
      auto& panelGroup = panel.addComponent<rw::ui::UIGroup>();
      panelGroup.alpha = 0.0F;
      panelGroup.blocksRaycasts = false;
      auto& panelFade = panel.addComponent<HDK_UIFade>();
      panelFade.TextOut = true;
      auto& bar = s.create("LoadingBar", &panel).addComponent<rw::ui::Image>();
      bar.fillAmount = 0.0F;
      rw::GameObject& mask = s.create("LoadingTextMask", &panel);
      // The y and z scales have values of their own, so a loader that touches more than x is
      // noticed.
      mask.transform().localScale = glm::vec3(0.0F, 2.0F, 3.0F);
      auto& percentage = s.create("LoadingPercentage", &panel).addComponent<rw::ui::Text>();
      percentage.text = "--";
      panel.setActive(false);

      rw::GameObject& loaderObject = s.create("Loader");
      auto& loader = loaderObject.addComponent<ASyncSceneLoader>();
      loader.BlackGui = blackFade.handleAs<HDK_UIFade>();
      loader.LoadingScreen = panelFade.handleAs<HDK_UIFade>();
      if (linkBars) {
        loader.LoadingScaleImage = bar.gameObject().handle();
        loader.LoadingTextMaskImage = mask.handle();
      }
      loader.LoadingPercentage = percentage.handleAs<rw::ui::Text>();
      auto& starter = loaderObject.addComponent<LoadCustomSceneOnStartWithSceneName>();
      starter.SceneName = target;
      starter.Loader = loader.handleAs<ASyncSceneLoader>();

      // The values are positional and must keep the order of the members of Screen.
      screen = Screen{loader.handleAs<ASyncSceneLoader>(),
                      blackFade.handleAs<HDK_UIFade>(),
                      panelFade.handleAs<HDK_UIFade>(),
                      blackGroup.handleAs<rw::ui::UIGroup>(),
                      panelGroup.handleAs<rw::ui::UIGroup>(),
                      bar.handleAs<rw::ui::Image>(),
                      mask.handle(),
                      percentage.handleAs<rw::ui::Text>()};
    });
  }

  struct Screen {
    rw::Handle<ASyncSceneLoader> loader;
    rw::Handle<HDK_UIFade> black;
    rw::Handle<HDK_UIFade> panel;
    rw::Handle<rw::ui::UIGroup> blackGroup;
    rw::Handle<rw::ui::UIGroup> panelGroup;
    rw::Handle<rw::ui::Image> bar;
    rw::ObjectHandle mask;
    rw::Handle<rw::ui::Text> percentage;
  } screen;
};

// Holds copies of one frame's values, because they are checked after the target has replaced the
// screen and its widgets.
struct Shown {
  std::string percentage;
  float fill;
  glm::vec3 mask;
};

// A case lists steps + 1 percentages, one before the first step and one after each step.
struct TraceCase {
  int steps;
  bool bars;
  std::vector<std::string> percentages;  // one per frame from the start of the load to activation
};

class ASyncSceneLoaderTraceTest : public ASyncSceneLoaderTest,
                                  public ::testing::WithParamInterface<TraceCase> {};

TEST_P(ASyncSceneLoaderTraceTest, PercentageAndBarsFollowTheRealProgressUntilTheTargetReplacesTheScreen) {
  const TraceCase& c = GetParam();
  open("Target", c.steps, c.bars);
  int waitingFrames = 0;
  std::vector<Shown> trace;
  // The active scene is checked before each round, because the widgets read below belong to the
  // loading scene and must not be used once the target is active.
  for (int frame = 0; frame < FrameLimit && engine().scenes().activeName() != "Target"; ++frame) {
    const Shown shown{screen.percentage->text, screen.bar->fillAmount, screen.mask->transform().localScale};
    // `async` is empty until the load begins, which separates the waiting frames from those of the
    // load.
    if (screen.loader->async) {
      trace.push_back(shown);
    } else {
      ++waitingFrames;
      // The text was set to "--", so a 0 here shows that the loader has already written it during
      // the wait.
      ASSERT_EQ(shown.percentage, "0");
      ASSERT_EQ(shown.fill, 0.0F);
    }
    frames(1);
  }
  ASSERT_EQ(engine().scenes().activeName(), "Target");
  EXPECT_EQ(waitingFrames, 60) << "the load starts after one second";

  ASSERT_EQ(trace.size(), c.percentages.size());
  for (std::size_t k = 0; k < trace.size(); ++k) {
    SCOPED_TRACE(::testing::Message() << "frame " << k << " of the load");
    // Building the target makes up the first 0.9 of the progress, and the bars run 0.1 ahead of it
    // so that they end full. With 3 steps, frame 1 has a progress of 0.3, which shows as 30 with
    // the bars at 0.4. Bars that are not linked keep their initial 0.
    const float progress = 0.9F * static_cast<float>(k) / static_cast<float>(c.steps);
    const float bar = c.bars ? progress + 0.1F : 0.0F;
    EXPECT_EQ(trace[k].percentage, c.percentages[k]);
    EXPECT_NEAR(trace[k].fill, bar, 1e-5);
    EXPECT_NEAR(trace[k].mask.x, bar, 1e-5);
    EXPECT_EQ(trace[k].mask.y, 2.0F);
    EXPECT_EQ(trace[k].mask.z, 3.0F);
  }
  EXPECT_EQ(log().count(rw::LogLevel::Error, ""), 0U);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ASyncSceneLoaderTraceTest,
    ::testing::Values(TraceCase{1, true, {"0", "90"}}, TraceCase{3, true, {"0", "30", "60", "90"}},
                      // Fractions are dropped, not rounded: 12.86 shows as 12.
                      TraceCase{7, true, {"0", "12", "25", "38", "51", "64", "77", "90"}},
                      TraceCase{3, false, {"0", "30", "60", "90"}}),
    [](const ::testing::TestParamInfo<TraceCase>& info) {
      // Test names must be unique within the suite, and the two cases with 3 steps differ only in
      // this suffix.
      return std::to_string(info.param.steps) + "Steps" + (info.param.bars ? "WithBars" : "PercentageOnly");
    });

TEST_F(ASyncSceneLoaderTest, LeavingAPausedSceneRestartsTimeAndTheScreenFadesInOverTheBlackOne) {
  // The time scale belongs to the engine and not to a scene, so the pause would carry over into
  // the loading screen if it were not set back to 1.
  engine().setTimeScale(0.0F);
  open("Target", 1, true);
  EXPECT_EQ(engine().timeScale(), 1.0F);
  EXPECT_TRUE(screen.black->TextOut);
  EXPECT_FALSE(screen.black->TextIn);
  EXPECT_TRUE(screen.panel->gameObject().activeSelf());
  EXPECT_TRUE(screen.panel->TextIn);
  EXPECT_FALSE(screen.panel->TextOut);
  EXPECT_TRUE(screen.panelGroup->blocksRaycasts) << "the loading screen takes every touch";
  EXPECT_EQ(screen.percentage->text, "0");

  // The frame that opened the screen still ran at scale 0; from then on time runs.
  frames(30);
  // Both fades move by 1.5 a second, so after 30 frames, or half a second, the panel stands at
  // 0.75 and the black screen at 0.25.
  EXPECT_NEAR(screen.panelGroup->alpha, 30 * 1.5F / 60.0F, 1e-4);
  EXPECT_NEAR(screen.blackGroup->alpha, 1.0F - 30 * 1.5F / 60.0F, 1e-4);
  // This makes 90 frames in all, enough for the 60 of waiting and the short load of a single step.
  frames(60);
  EXPECT_EQ(engine().scenes().activeName(), "Target");
}

TEST_F(ASyncSceneLoaderTest, AnUnknownTargetIsLoggedAndTheScreenStays) {
  open("Nowhere", 1, true);
  // 120 frames go well past the 60 of waiting, so the load has been tried by the time the state is
  // checked.
  frames(120);
  EXPECT_EQ(engine().scenes().activeName(), "Loading");
  EXPECT_FALSE(screen.loader->async);
  EXPECT_EQ(screen.percentage->text, "0");
  EXPECT_GE(log().count(rw::LogLevel::Error, "Nowhere"), 1U);
}

}  // namespace
}  // namespace ringway::testing
