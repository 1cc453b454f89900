/*
 * Drives a sprite-sheet animation through the engine in frames of 1/64 s and reads back the
 * texture offset and scale it writes to the renderer's material. build() sets up a scene from a
 * Sheet of settings and runs the load frame, so a looping sheet already shows its first frame when
 * the test body goes on; shown() then samples one offset per sheet frame. Two renderers start out
 * on one shared material, which lets tests tell a write to that material from a write to a private
 * copy.
 */
#include "game/effects/animate_tiled_texture.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/mesh_renderer.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {
namespace {

using rw::render::MaterialRef;
using rw::render::MeshRenderer;

// 16 sheet frames a second at 64 engine frames a second: a sheet frame every 4 engine frames.
constexpr float Frame = 1.0F / 64.0F;
// 64 engine frames / 16 sheet frames = 4. Both rates are powers of two, so the frame times add up
// exactly in float and a sheet frame changes on a predictable engine frame.
constexpr int PerSheetFrame = 4;
// Lies outside the 0 to 1 range of real sheet offsets, so finding it again proves that no sheet
// frame was written to the material.
const glm::vec2 Untouched(9.0F, 9.0F);

// Tests fill this by position, as in Sheet{3, 2, true, true, true}, so reordering the fields would
// silently change what they ask for. The last field is set through instanced() instead.
struct Sheet {
  int columns = 2;
  int rows = 2;
  bool playOnce = false;
  bool disableUponCompletion = false;
  bool enableEvents = false;
  bool newInstance = false;
};

Sheet instanced() {
  Sheet sheet;
  sheet.newInstance = true;
  return sheet;
}

class AnimateTiledTextureTest : public EngineFixture {
 protected:
  // Runs after the member initialisers, so the material already exists here although it is
  // declared further down.
  AnimateTiledTextureTest() { shared->setMainTextureOffset(Untouched); }

  /// Builds the animated object and a second object sharing its material; the scene is loaded in
  /// a frame of 1/64 s, in which the first sheet frame shows.
  void build(const Sheet& sheet, const std::function<void(AnimateTiledTexture&)>& before = {}) {
    // The scene function reads sheet and before by reference, so the load has to happen before
    // build() returns.
    engine().scenes().add("S", [&](rw::Scene& s) {
      rw::GameObject& o = s.create("Flipbook");
      renderer = o.addComponent<MeshRenderer>().handleAs<MeshRenderer>();
      renderer->setSharedMaterial(shared);
      auto& tiles = o.addComponent<AnimateTiledTexture>();
      tiles._columns = sheet.columns;
      tiles._rows = sheet.rows;
      tiles._framesPerSecond = 16.0F;
      tiles._playOnce = sheet.playOnce;
      tiles._disableUponCompletion = sheet.disableUponCompletion;
      tiles._enableEvents = sheet.enableEvents;
      tiles._newMaterialInstance = sheet.newInstance;
      // Runs after the Sheet settings are applied, so it can add to them or override them.
      if (before) {
        before(tiles);
      }
      // A handle turns false once its component is destroyed, which the test that destroys the
      // object from a callback relies on.
      this->tiles = tiles.handleAs<AnimateTiledTexture>();
      other = s.create("Neighbour").addComponent<MeshRenderer>().handleAs<MeshRenderer>();
      other->setSharedMaterial(shared);
    });
    engine().scenes().load("S");
    frames(1, Frame);
  }
  // Reads whichever material the renderer uses now: the shared one, or the private copy when the
  // sheet asks for a new instance.
  glm::vec2 offset() const { return renderer->sharedMaterial()->mainTextureOffset(); }
  /// The offsets shown over `count` sheet frames, starting with the one on show.
  std::vector<glm::vec2> shown(int count) {
    // The first sample is taken without stepping, so a call advances (count - 1) * 4 engine
    // frames: shown(7) runs 24.
    std::vector<glm::vec2> out{offset()};
    for (int i = 1; i < count; ++i) {
      frames(PerSheetFrame, Frame);
      out.push_back(offset());
    }
    return out;
  }

  MaterialRef shared = rw::render::makeMaterial("Sheet");
  rw::Handle<MeshRenderer> renderer;
  rw::Handle<MeshRenderer> other;
  rw::Handle<AnimateTiledTexture> tiles;
};

TEST_F(AnimateTiledTextureTest, PlaysFromTheTopRowDownAtItsFrameRateAndLoops) {
  build(Sheet{});
  EXPECT_EQ(shared->mainTextureScale(), glm::vec2(0.5F));
  EXPECT_TRUE(tiles->_isPlaying);
  // A cell of a 2 x 2 sheet is 0.5 wide and high, and y counts up from the bottom, so the top row
  // has y = 0.5. The fifth entry equals the first, which is where the loop wraps.
  const std::vector<glm::vec2> expected{{0.0F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}, {0.5F, 0.0F},
                                        {0.0F, 0.5F}, {0.5F, 0.5F}, {0.0F, 0.0F}};
  EXPECT_EQ(shown(7), expected);
}

TEST_F(AnimateTiledTextureTest, APlayOncePassShowsEveryFrameOnceThenCompletesAndHides) {
  build(Sheet{3, 2, true, true, true});
  std::vector<int> calls;
  tiles->RegisterCallback([&] { calls.push_back(1); });
  const auto second = tiles->RegisterCallback([&] { calls.push_back(2); });
  // Id 0 is what a refused registration returns, so an accepted one must differ from it.
  EXPECT_NE(second, 0U);

  const float third = 1.0F / 3.0F;
  const std::vector<glm::vec2> expected{{0.0F, 0.5F}, {third, 0.5F}, {2 * third, 0.5F},
                                        {0.0F, 0.0F}, {third, 0.0F}, {2 * third, 0.0F}};
  // Takes 5 * 4 = 20 engine frames and leaves the sixth sheet frame on show. The pass ends when
  // that frame's own time is up, so no callback may have run yet.
  const std::vector<glm::vec2> frames6 = shown(6);
  ASSERT_EQ(frames6.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(frames6[i].x, expected[i].x, 1e-6F) << "frame " << i;
    EXPECT_NEAR(frames6[i].y, expected[i].y, 1e-6F) << "frame " << i;
  }
  EXPECT_TRUE(calls.empty());
  frames(PerSheetFrame, Frame);
  // Callbacks run in the order they were registered.
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  EXPECT_FALSE(renderer->enabled());
  EXPECT_FALSE(tiles->_isPlaying);
  // Time for four more sheet frames, to show that a finished pass neither restarts nor calls back
  // again.
  frames(4 * PerSheetFrame, Frame);
  EXPECT_EQ(calls.size(), 2U);

  tiles->Play();  // shows the renderer again and starts over from the top row
  EXPECT_TRUE(renderer->enabled());
  EXPECT_NEAR(offset().y, 0.5F, 1e-6F);
}

TEST_F(AnimateTiledTextureTest, ASingleRowPlayedOnceEndsAtOnceWithoutShowingAFrame) {
  // The load frame inside build() is enough to finish this pass, so the checks follow without
  // further stepping.
  build(Sheet{4, 1, true, true, true});
  EXPECT_EQ(offset(), Untouched);
  EXPECT_FALSE(tiles->_isPlaying);
  EXPECT_FALSE(renderer->enabled());
}

TEST_F(AnimateTiledTextureTest, ASingleRowLoopingCyclesThroughItsColumns) {
  build(Sheet{3, 1});
  const std::vector<glm::vec2> offsets = shown(4);
  EXPECT_NEAR(offsets[0].x, 0.0F, 1e-6F);
  EXPECT_NEAR(offsets[1].x, 1.0F / 3.0F, 1e-6F);
  EXPECT_NEAR(offsets[2].x, 2.0F / 3.0F, 1e-6F);
  EXPECT_NEAR(offsets[3].x, 0.0F, 1e-6F);
  // The single row fills the whole height, so y is exactly 0, while the thirds in x need a
  // tolerance.
  for (const glm::vec2& o : offsets) {
    EXPECT_EQ(o.y, 0.0F);
  }
}

TEST_F(AnimateTiledTextureTest, BufferScaleAndOffsetShiftEveryFrame) {
  build(Sheet{}, [](AnimateTiledTexture& t) {
    t._buffer = glm::vec2(0.1F, 0.2F);
    t._offset = glm::vec2(0.01F, 0.02F);
    t._scale = glm::vec2(1.0F, 2.0F);
  });
  // Frame size (1/2 ÷ 1 − 0.1, 1/2 ÷ 2 − 0.2); the frame sits centred in its cell, then shifted.
  EXPECT_NEAR(shared->mainTextureScale().x, 0.4F, 1e-6F);
  EXPECT_NEAR(shared->mainTextureScale().y, 0.05F, 1e-6F);
  // Centring adds half of what the frame leaves free in its cell: (0.5 - 0.4) / 2 = 0.05 in x and
  // (0.5 - 0.05) / 2 = 0.225 in y. The 0.5 in y is the top row.
  EXPECT_NEAR(offset().x, 0.0F + 0.05F + 0.01F, 1e-6F);
  EXPECT_NEAR(offset().y, 0.5F + 0.225F + 0.02F, 1e-6F);
}

TEST_F(AnimateTiledTextureTest, APrivateCopyLeavesTheSharedMaterialAndItsOtherUsersStill) {
  build(instanced());
  MaterialRef copy = renderer->sharedMaterial();
  ASSERT_NE(copy, shared);
  EXPECT_TRUE(tiles->_hasMaterialInstance);
  // Three sheet frames on, the copy has moved while the shared material keeps both its offset and
  // its default scale of 1.
  frames(3 * PerSheetFrame, Frame);
  EXPECT_EQ(shared->mainTextureOffset(), Untouched);
  EXPECT_EQ(shared->mainTextureScale(), glm::vec2(1.0F));
  EXPECT_EQ(other->sharedMaterial(), shared);
  EXPECT_NE(copy->mainTextureOffset(), Untouched);

  // The copy belongs to the component and goes with the object.
  const std::weak_ptr<rw::render::Material> watch = copy;
  // The test's own reference has to go first, or the material would outlive the component and the
  // check below would fail.
  copy.reset();
  engine().destroy(tiles->gameObject());
  frames(1, Frame);
  EXPECT_TRUE(watch.expired());
}

TEST_F(AnimateTiledTextureTest, ChangingToANewInstanceReplacesTheEarlierCopy) {
  build(instanced());
  // Held weakly, so the test itself does not keep the first copy alive.
  const std::weak_ptr<rw::render::Material> first = tiles->_materialInstance;
  const MaterialRef next = rw::render::makeMaterial("Next");
  // Asking for a new instance copies the material given, so the sheet's scale lands on the copy
  // and next keeps its scale of 1.
  tiles->ChangeMaterial(next, true);
  EXPECT_TRUE(first.expired());
  EXPECT_NE(renderer->sharedMaterial(), next);
  EXPECT_EQ(renderer->sharedMaterial()->name(), "Next (Instance)");
  EXPECT_EQ(next->mainTextureScale(), glm::vec2(1.0F));

  // Without a new instance the renderer gets next itself, and the 0.5 cell scale is now written to
  // it.
  tiles->ChangeMaterial(next, false);
  EXPECT_EQ(renderer->sharedMaterial(), next);
  EXPECT_EQ(next->mainTextureScale(), glm::vec2(0.5F));
}

TEST_F(AnimateTiledTextureTest, CallbacksNeedEventsEnabledAndCanBeTakenBack) {
  build(Sheet{});
  // With events off, registering returns id 0 and un-registering returns false, and either call
  // logs its own warning.
  EXPECT_EQ(tiles->RegisterCallback([] {}), 0U);
  EXPECT_FALSE(tiles->UnRegisterCallback(1));
  EXPECT_EQ(
      log().count(rw::LogLevel::Warning,
                  "AnimateTiledTexture: You are attempting to register a callback but the events of this "
                  "object are not enabled!"),
      1U);
  EXPECT_EQ(log().count(rw::LogLevel::Warning,
                        "AnimateTiledTexture: You are attempting to un-register a callback but the events of "
                        "this object are not enabled!"),
            1U);
}

TEST_F(AnimateTiledTextureTest, UnregisteredCallbacksDoNotRun) {
  build(Sheet{2, 2, true, false, true});
  int runs = 0;
  const auto id = tiles->RegisterCallback([&] { ++runs; });
  EXPECT_TRUE(tiles->UnRegisterCallback(id));
  EXPECT_FALSE(tiles->UnRegisterCallback(id));
  // Twice the length of the four-frame pass, so it has surely ended. The renderer stays on because
  // this sheet does not ask to be hidden on completion.
  frames(8 * PerSheetFrame, Frame);
  EXPECT_EQ(runs, 0);
  EXPECT_TRUE(renderer->enabled());
}

TEST_F(AnimateTiledTextureTest, ACallbackMayPlayAgainOrDestroyTheObject) {
  build(Sheet{2, 2, true, true, true});
  int passes = 0;
  // Runs while the component is still finishing its pass, so the code after the callbacks must
  // cope with a restarted animation or a destroyed object.
  tiles->RegisterCallback([&] {
    if (++passes == 1) {
      tiles->Play();
    } else {
      engine().destroyImmediate(tiles->gameObject());
    }
  });
  frames(4 * PerSheetFrame, Frame);
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(tiles->_isPlaying);  // the second pass runs; the first one's ending left it be
  EXPECT_TRUE(renderer->enabled());
  // The second pass needs four sheet frames; the fifth is slack.
  frames(5 * PerSheetFrame, Frame);
  EXPECT_EQ(passes, 2);
  EXPECT_FALSE(tiles);
}

TEST_F(AnimateTiledTextureTest, HaltsWhileTimeIsStoppedAndStartsOverWhenEnabledAgain) {
  build(Sheet{});
  frames(PerSheetFrame, Frame);
  const glm::vec2 second = offset();
  engine().setTimeScale(0.0F);
  frames(10 * PerSheetFrame, Frame);
  EXPECT_EQ(offset(), second);
  engine().setTimeScale(1.0F);

  tiles->gameObject().setActive(false);
  // Restarting needs no engine frame: the first sheet frame is back as soon as the object is
  // active again.
  tiles->gameObject().setActive(true);
  EXPECT_EQ(offset(), glm::vec2(0.0F, 0.5F));
}

TEST_F(AnimateTiledTextureTest, ASheetWithoutColumnsIsReportedAndNotPlayed) {
  // A cell is 1 / columns wide, so zero columns gives no usable size. The warning must come once,
  // not once per frame.
  build(Sheet{0, 2});
  frames(10, Frame);
  EXPECT_FALSE(tiles->_isPlaying);
  EXPECT_EQ(offset(), Untouched);
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "needs at least one column and one row"), 1U);
}

TEST_F(AnimateTiledTextureTest, WithoutARendererItWarnsAndPlaysOnNothing) {
  rw::Handle<AnimateTiledTexture> bare;
  loadScene("Bare", [&](rw::Scene& s) {
    bare = s.create("Bare").addComponent<AnimateTiledTexture>().handleAs<AnimateTiledTexture>();
  });
  frames(10, Frame);
  // An explicit Play() without a renderer must neither fail nor repeat the warning.
  bare->Play();
  EXPECT_EQ(log().count(rw::LogLevel::Warning, "'Bare' has no renderer to animate"), 1U);
}

TEST_F(AnimateTiledTextureTest, PlayIsCallableByName) {
  build(Sheet{});
  // Moves on to the second sheet frame, so that being back at the first proves the call by name
  // really ran.
  frames(PerSheetFrame, Frame);
  EXPECT_FALSE(tiles->call("Play").has_value());
  EXPECT_EQ(offset(), glm::vec2(0.0F, 0.5F));
}

}  // namespace
}  // namespace ringway::testing
