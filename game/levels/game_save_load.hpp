#pragma once

#include <filesystem>
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/core/input.hpp"
#include "engine/ui/immediate_gui.hpp"

namespace ringway {

/// The position saved by the debug panel, with a player name.
struct DemoData {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;
  std::string name;
};

/// The debug save file's record: root "UserData", child "_iUser" with x, y, z and name.
struct UserData {
  DemoData _iUser;
};

/// A developer's debug panel (the scenes name it "_GameSaveLoad"; the fields drop the names'
/// leading underscores, which C++ keeps for itself): "Save" writes the position of `Player` with a player
/// name to an XML file in the data folder, "Load" moves `Player` back to the saved position. Hidden until a
/// developer presses `ToggleKey` (F9) in play; nothing else in the game reads or writes the file.
///
/// The file is written to a temporary file beside it that then replaces it, so a failed save
/// never leaves half a file; a missing, empty or damaged file is logged and moves nothing.
class GameSaveLoad : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "_GameSaveLoad";
  static void describe(rw::TypeBuilder<GameSaveLoad>& type);
  static constexpr rw::Key ToggleKey = rw::Key::F9;

  rw::ui::GuiRect SaveRect{10.0F, 80.0F, 100.0F, 20.0F};
  rw::ui::GuiRect LoadRect{10.0F, 100.0F, 100.0F, 20.0F};
  rw::ui::GuiRect SaveMsgRect{10.0F, 120.0F, 400.0F, 40.0F};
  rw::ui::GuiRect LoadMsgRect{10.0F, 140.0F, 400.0F, 40.0F};
  bool ShouldSave = false;
  bool ShouldLoad = false;
  bool SwitchSave = false;
  bool SwitchLoad = false;
  /// Empty: the data folder, read when the component awakes.
  std::filesystem::path FileLocation;
  std::string FileName = "SaveData.xml";
  rw::ObjectHandle Player;
  UserData myData;
  std::string PlayerName = "Ringway Driver";
  std::string data;
  glm::vec3 VPosition{0.0F};
  /// Whether the panel is drawn; F9 switches it.
  bool shown = false;

  void awake() override;
  void update() override;
  void onDestroy() override;

  /// Reads the save file and moves `Player` to the position in it.
  void LoadXML();
  /// Writes `data` to the save file.
  void CreateXML();
  [[nodiscard]] static std::string SerializeObject(const UserData& data);
  [[nodiscard]] static std::optional<UserData> DeserializeObject(const std::string& text);

 private:
  void onGUI(rw::ui::ImmediateGui& gui);
  void save();
  [[nodiscard]] std::filesystem::path file() const { return FileLocation / FileName; }
};

}  // namespace ringway
