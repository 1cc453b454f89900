// The mirrors, skies and turning wheels where a player meets them, in whole drawn runs: the
// showroom behind the main menu and a wet level in play, at each quality level.
#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/window/screen_session.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/gl/gl_renderer.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/render_world.hpp"
#include "game/effects/planar_realtime_reflection.hpp"
#include "game/effects/realtime_reflections.hpp"
#include "game/effects/sky_box_changer.hpp"
#include "game/effects/tyre_spin.hpp"
#include "game/effects/wet_road_reflection.hpp"
#include "game/shell/pref_keys.hpp"
#include "game/shell/scene_names.hpp"
#include "tests/support/offscreen_window.hpp"
#include "tests/support/temp_dir.hpp"

namespace ringway::testing {
namespace {

constexpr int Low = 0;
constexpr int Medium = 1;
constexpr int High = 2;
/// The first level whose road is wet (level 5; the selection counts from 0).
constexpr int WetLevel = 4;

class ReflectionsPlacedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = ringway::testing::openOffscreenWindow(320, 180, error);
    if (window_ == nullptr) {
      GTEST_SKIP() << "no OpenGL context can be made here: " << error;
    }
  }

  /// A run at `quality` showing `scene` (the level `level` for play), `frames` frames in.
  window::ScreenSession& play(int quality, const char* scene, int level, int frames) {
    session_.reset();
    session_ = std::make_unique<window::ScreenSession>(*window_, data_.path() / std::to_string(runs_++), 1);
    EXPECT_FALSE(session_->problem().has_value()) << *session_->problem();
    session_->engine().prefs().setInt(keys::QualityLevel, quality);
    session_->engine().prefs().setInt(keys::SelectedLevel, level);
    EXPECT_TRUE(session_->launch(scene));
    step(frames);
    return *session_;
  }
  void step(int frames) {
    for (int i = 0; i < frames; ++i) {
      session_->engine().tick(1.0F / 60.0F);
      window_->swap();
    }
  }
  template <typename T>
  T* find(const char* object) {
    rw::GameObject* found = session_->engine().findAny(object);
    return found != nullptr ? found->getComponent<T>() : nullptr;
  }
  /// The side of a mirror's picture, 0 when it has none.
  static int mirrorSize(const PlanarRealtimeReflection* mirror) {
    return mirror != nullptr && mirror->m_ReflectionTexture != nullptr ? mirror->m_ReflectionTexture->width()
                                                                       : 0;
  }
  /// The current frame as RGB rows, the top row first.
  std::vector<unsigned char> picture(const std::string& name) {
    const std::filesystem::path file = data_.path() / (name + ".png");
    auto* renderer = session_->engine().system<rw::render::gl::GlRenderer>();
    EXPECT_NE(renderer, nullptr);
    if (renderer == nullptr) {
      return {};
    }
    const auto error = renderer->captureScreenshot(file, 1);
    EXPECT_FALSE(error.has_value()) << *error;
    int width = 0;
    int height = 0;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 3);
    if (pixels == nullptr) {
      return {};
    }
    std::vector<unsigned char> rgb(pixels, pixels + static_cast<std::size_t>(width) * height * 3);
    stbi_image_free(pixels);
    return rgb;
  }

  std::unique_ptr<rw::SdlWindow> window_;
  TempDir data_;
  std::unique_ptr<window::ScreenSession> session_;
  int runs_ = 0;
};

TEST_F(ReflectionsPlacedTest, TheShowroomHasARandomSkyAMirroredFloorAGleamingVehicleAndTurningWheels) {
  play(High, scenes::MainMenu, 0, 20);
  const rw::render::RenderWorld* world = rw::render::renderWorld(session_->engine());
  ASSERT_NE(world, nullptr);

  // The sky through the windows is one of the five the changer holds, and its picture ships.
  const auto* skies = find<SkyBoxChanger>("ShowroomSky");
  ASSERT_NE(skies, nullptr);
  const rw::render::MaterialRef sky = world->skyMaterial();
  ASSERT_NE(sky, nullptr);
  const std::array<rw::render::MaterialRef, 5> choices{skies->Skybox1, skies->Skybox2, skies->Skybox3,
                                                       skies->Skybox4, skies->Skybox5};
  for (const rw::render::MaterialRef& choice : choices) {
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RINGWAY_SOURCE_DIR) / "assets" /
                                        (choice->mainTexture() + ".png")))
        << choice->mainTexture();
  }
  EXPECT_NE(std::find(choices.begin(), choices.end(), sky), choices.end());

  // The floor's mirror is drawn and handed to the floor's material.
  const auto* floor = find<PlanarRealtimeReflection>("ShowroomFloor");
  ASSERT_NE(floor, nullptr);
  ASSERT_GT(mirrorSize(floor), 0);
  const auto* floorLook = find<rw::render::MeshRenderer>("ShowroomFloor");
  EXPECT_EQ(floorLook->sharedMaterial()->texture("_ReflectionTex"), floor->m_ReflectionTexture->name());

  // The vehicle on show captures its surroundings for its paint and for its probe.
  const rw::GameObject* shown = session_->engine().findAny("GarageVehicle0");
  ASSERT_NE(shown, nullptr);
  const auto* capture = shown->getComponentInChildren<RealtimeReflections>();
  ASSERT_NE(capture, nullptr);
  EXPECT_TRUE(capture->isActiveAndEnabled());
  ASSERT_NE(capture->renderTexture, nullptr);
  ASSERT_EQ(capture->reflectionProbes.size(), 1U);
  ASSERT_TRUE(capture->reflectionProbes.front());
  EXPECT_EQ(capture->reflectionProbes.front()->customTexture, capture->renderTexture->name());

  // The wheels on show turn.
  const rw::GameObject* display = session_->engine().findAny("DisplayWheel1");
  ASSERT_NE(display, nullptr);
  const auto* wheel = display->getComponentInChildren<TyreSpin>();
  ASSERT_NE(wheel, nullptr);
  const glm::quat before = wheel->transform().rotation();
  step(10);
  EXPECT_LT(std::abs(glm::dot(before, wheel->transform().rotation())), 0.9999F);
}

TEST_F(ReflectionsPlacedTest, EachQualityLevelDrawsTheMirrorsItAllowsAtTheSizeItAllows) {
  struct Case {
    int quality;
    int floorSize;  // the showroom floor asks for 512, at High only
    int roadSize;   // the wet road asks for 512
  };
  for (const Case c : {Case{Low, 0, 0}, Case{Medium, 0, 256}, Case{High, 512, 512}}) {
    SCOPED_TRACE("quality " + std::to_string(c.quality));
    play(c.quality, scenes::MainMenu, 0, 4);
    EXPECT_EQ(mirrorSize(find<PlanarRealtimeReflection>("ShowroomFloor")), c.floorSize);

    play(c.quality, scenes::GamePlay, WetLevel, 8);
    const auto* wet = find<WetRoadReflection>("WetRoadReflection");
    ASSERT_NE(wet, nullptr);
    EXPECT_FALSE(wet->surfaces().empty()) << "the wet level's road pieces carry mirrors";
    ASSERT_TRUE(wet->carrier());
    EXPECT_EQ(mirrorSize(wet->carrier().get()), c.roadSize);
  }
}

TEST_F(ReflectionsPlacedTest, TheWetRoadShowsItsMirrorAtMediumAndNotWithItSwitchedOff) {
  // Pixels of the lower half (the road around the vehicle, where the mirror shows) that differ.
  const auto differing = [](const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t count = 0;
    for (std::size_t i = a.size() / 6 * 3; i + 2 < std::min(a.size(), b.size()); i += 3) {
      const int d = std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]);
      count += d > 24 ? 1 : 0;
    }
    return count;
  };
  play(Medium, scenes::GamePlay, WetLevel, 30);
  auto* wet = find<WetRoadReflection>("WetRoadReflection");
  ASSERT_NE(wet, nullptr);
  const std::vector<unsigned char> mirrored = picture("mirrored");
  step(1);
  const std::vector<unsigned char> nextFrame = picture("next");
  // Without the mirror (and the picture it left on the road) the road is plain glossy asphalt.
  wet->setEnabled(false);
  for (const auto& surface : wet->surfaces()) {
    if (PlanarRealtimeReflection* mirror = surface.get()) {
      mirror->setEnabled(false);
    }
  }
  wet->wetMaterial->setTexture("_ReflectionTex", "");
  step(1);
  const std::vector<unsigned char> plain = picture("plain");
  ASSERT_FALSE(mirrored.empty());
  ASSERT_EQ(mirrored.size(), plain.size());
  const std::size_t lowerHalf = mirrored.size() / 6;
  EXPECT_GT(differing(mirrored, plain), lowerHalf / 20) << "under 5 % of the lower half changed";
  EXPECT_GT(differing(mirrored, plain), differing(mirrored, nextFrame) * 4) << "a frame on changes as much";
}

}  // namespace
}  // namespace ringway::testing
