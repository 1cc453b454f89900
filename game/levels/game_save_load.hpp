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

/// A developer's debug panel: "Save" writes the position of `_Player` with a player name to an
/// XML file in the data folder, "Load" moves `_Player` back to the saved position. Hidden until a
/// developer presses `ToggleKey` (F9) in play; nothing else in the game reads or writes the file.
///
/// The file is written to a temporary file beside it that then replaces it, so a failed save
/// never leaves half a file; a missing, empty or damaged file is logged and moves nothing.
class _GameSaveLoad : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "_GameSaveLoad";
  static void describe(rw::TypeBuilder<_GameSaveLoad>& type);
  static constexpr rw::Key ToggleKey = rw::Key::F9;

  rw::ui::GuiRect _Save{10.0F, 80.0F, 100.0F, 20.0F};
  rw::ui::GuiRect _Load{10.0F, 100.0F, 100.0F, 20.0F};
  rw::ui::GuiRect _SaveMSG{10.0F, 120.0F, 400.0F, 40.0F};
  rw::ui::GuiRect _LoadMSG{10.0F, 140.0F, 400.0F, 40.0F};
  bool _ShouldSave = false;
  bool _ShouldLoad = false;
  bool _SwitchSave = false;
  bool _SwitchLoad = false;
  /// Empty: the data folder, read when the component awakes.
  std::filesystem::path _FileLocation;
  std::string _FileName = "SaveData.xml";
  rw::ObjectHandle _Player;
  UserData myData;
  std::string _PlayerName = "Ringway Driver";
  std::string _data;
  glm::vec3 VPosition{0.0F};
  /// Whether the panel is drawn; F9 switches it.
  bool shown = false;

  void awake() override;
  void update() override;
  void onDestroy() override;

  /// Reads the save file and moves `_Player` to the position in it.
  void LoadXML();
  /// Writes `_data` to the save file.
  void CreateXML();
  [[nodiscard]] static std::string SerializeObject(const UserData& data);
  [[nodiscard]] static std::optional<UserData> DeserializeObject(const std::string& text);

 private:
  void onGUI(rw::ui::ImmediateGui& gui);
  void save();
  [[nodiscard]] std::filesystem::path file() const { return _FileLocation / _FileName; }
};

}  // namespace ringway
