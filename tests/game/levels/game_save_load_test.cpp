/*
 * Drives the debug panel as a user would, through a key tap and button presses, and checks the
 * save file, the log and the player's position. A second test calls the load directly on bad files
 * and expects the player to stay put. The fixture places the player at a known position that both
 * tests compare against.
 */
#include "game/levels/game_save_load.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/interface_system.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway {
namespace {

class GameSaveLoadTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    // gui() looks this system up on the engine, so it has to be installed before a test calls it.
    rw::ui::installInterface(engine());
    loadScene("Level", [this](rw::Scene& s) {
      rw::GameObject& player = s.create("Player");
      // These coordinates are exact in binary, so they can be compared for equality after a trip
      // through text.
      player.transform().setPosition({1.5F, 2.0F, -3.25F});
      auto& d = s.create("Debug").addComponent<GameSaveLoad>();
      d.Player = player.handle();
      panel = d.handleAs<GameSaveLoad>();
    });
  }
  rw::ui::ImmediateGui& gui() { return engine().system<rw::ui::InterfaceSystem>()->gui(); }
  void press(const char* button) {
    // An immediate-mode button reports its press while the interface is being run, hence the frame
    // that follows.
    gui().pressButton(button);
    frames(1);
  }
  std::filesystem::path saveFile() { return dir_.path() / "SaveData.xml"; }
  rw::Handle<GameSaveLoad> panel;
};

TEST_F(GameSaveLoadTest, HiddenUntilF9AndThenSavesAndMovesThePlayerBack) {
  frames(1);
  EXPECT_EQ(gui().find("Save"), nullptr) << "no panel in front of a player";
  engine().input().tapKey(rw::Key::F9);
  frames(2);
  ASSERT_NE(gui().find("Save"), nullptr);
  press("Save");
  EXPECT_TRUE(log().containsSinceMark("File written."));
  ASSERT_TRUE(std::filesystem::exists(saveFile()));
  EXPECT_FALSE(std::filesystem::exists(dir_.path() / "SaveData.xml.partial"));

  // Moves the player away first, or the load would have nothing visible to restore.
  panel->Player->transform().setPosition({0.0F, 0.0F, 0.0F});
  press("Load");
  EXPECT_EQ(panel->Player->transform().position(), glm::vec3(1.5F, 2.0F, -3.25F));
  EXPECT_TRUE(log().containsSinceMark("Ringway Driver"));
}

TEST_F(GameSaveLoadTest, AMissingEmptyOrDamagedFileMovesNothing) {
  struct Case {
    const char* contents;  // null: no file
    const char* logged;
  };
  for (const Case& c : {Case{nullptr, "cannot be read"}, Case{"", "File Read"},
                        Case{"<UserData><_iUser><x>1</x></_iUser></UserData>", "is no position record"},
                        Case{"<<<", "is no position record"}}) {
    // Clears the previous case's file, which the case without contents depends on.
    std::filesystem::remove(saveFile());
    if (c.contents != nullptr) {
      std::ofstream(saveFile()) << c.contents;
    }
    // Restricts the log check to messages of this case.
    log().markRead();
    panel->LoadXML();
    EXPECT_EQ(panel->Player->transform().position(), glm::vec3(1.5F, 2.0F, -3.25F)) << c.logged;
    EXPECT_TRUE(log().containsSinceMark(c.logged)) << c.logged;
  }
}

}  // namespace
}  // namespace ringway
