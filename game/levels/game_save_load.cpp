/*
 * Stores one position and a name as XML and restores them, driven by a toggled debug panel or by
 * the two registered operations. Saving runs from `Player` through `myData` and the text in `data`
 * to the file, and loading runs the same chain backwards. `CreateXML` writes whatever `data` holds
 * at that moment, so `save` fills it first.
 */
#include "game/levels/game_save_load.hpp"

#include <fstream>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>
#include <system_error>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/platform/platform.hpp"
#include "engine/ui/interface_system.hpp"

namespace ringway {
namespace {

// Takes the number at the start of the node's text, so "1.5 m" yields 1.5. A missing node has
// empty text and gives nullopt, which lets the caller tell an absent value from a stored 0.
std::optional<float> readFloat(const pugi::xml_node& node) {
  const std::string text = node.text().as_string();
  std::istringstream in(text);
  float value = 0.0F;
  if (text.empty() || !(in >> value)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

void GameSaveLoad::describe(rw::TypeBuilder<GameSaveLoad>& type) {
  type.op("LoadXML", &GameSaveLoad::LoadXML).op("CreateXML", &GameSaveLoad::CreateXML);
}

void GameSaveLoad::awake() {
  if (FileLocation.empty()) {
    FileLocation = engine().platform().dataFolder();
  }
  if (auto* system = engine().system<rw::ui::InterfaceSystem>()) {
    // The panel is registered under this component's handle and `onDestroy` removes it by the same
    // handle; the two must stay paired, or the callback would remain registered after the
    // component is gone.
    system->gui().addPanel(handle(), [](rw::Component& self, rw::ui::ImmediateGui& gui) {
      static_cast<GameSaveLoad&>(self).onGUI(gui);
    });
  }
}

void GameSaveLoad::onDestroy() {
  if (auto* system = engine().system<rw::ui::InterfaceSystem>()) {
    system->gui().removePanels(handle());
  }
}

void GameSaveLoad::update() {
  if (engine().input().keyDown(ToggleKey)) {
    shown = !shown;
  }
}

void GameSaveLoad::onGUI(rw::ui::ImmediateGui& gui) {
  if (!shown) {
    return;
  }
  if (gui.button(LoadRect, "Load")) {
    gui.label(LoadMsgRect, "Loading from: " + FileLocation.string());
    LoadXML();
  }
  if (gui.button(SaveRect, "Save")) {
    gui.label(SaveMsgRect, "Saving to: " + FileLocation.string());
    save();
  }
}

void GameSaveLoad::LoadXML() {
  std::ifstream in(file(), std::ios::binary);
  if (!in) {
    engine().log().error("Debug save " + file().string() + " cannot be read; nothing moved");
    return;
  }
  // `data` takes the raw file text even if parsing then fails, while `myData` and `VPosition`
  // change only after a complete parse.
  data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  engine().log().info("File Read");
  if (data.empty()) {
    return;
  }
  const std::optional<UserData> loaded = DeserializeObject(data);
  if (!loaded) {
    engine().log().error("Debug save " + file().string() + " is no position record; nothing moved");
    return;
  }
  myData = *loaded;
  VPosition = {myData._iUser.x, myData._iUser.y, myData._iUser.z};
  if (rw::GameObject* player = Player.get()) {
    player->transform().setPosition(VPosition);
  }
  engine().log().info(myData._iUser.name);
}

void GameSaveLoad::save() {
  // Without a player the coordinates already in `myData` are written again, be they the initial
  // zeros or those of an earlier load or save.
  if (const rw::GameObject* player = Player.get()) {
    const glm::vec3 at = player->transform().position();
    myData._iUser.x = at.x;
    myData._iUser.y = at.y;
    myData._iUser.z = at.z;
  }
  myData._iUser.name = PlayerName;
  data = SerializeObject(myData);
  CreateXML();
}

void GameSaveLoad::CreateXML() {
  std::error_code error;
  // A failure here is not tested on its own; if the folder is missing, the stream below cannot
  // open and the write is reported as failed.
  std::filesystem::create_directories(FileLocation, error);
  std::filesystem::path partial = file();
  // Added to the whole file name, giving "SaveData.xml.partial" in the same folder, so the rename
  // below stays within one folder.
  partial += ".partial";
  {
    // The inner block closes the stream before the rename, since Windows can refuse to rename a
    // file that is still open.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    out << data;
    if (!out.flush()) {
      engine().log().error("Debug save " + file().string() + " could not be written");
      std::filesystem::remove(partial, error);
      return;
    }
  }
  std::filesystem::rename(partial, file(), error);
  if (error) {
    engine().log().error("Debug save " + file().string() +
                         " could not replace the old one: " + error.message());
    std::filesystem::remove(partial, error);
    return;
  }
  engine().log().info("File written.");
}

std::string GameSaveLoad::SerializeObject(const UserData& data) {
  pugi::xml_document document;
  pugi::xml_node user = document.append_child("UserData").append_child("_iUser");
  user.append_child("x").text().set(data._iUser.x);
  user.append_child("y").text().set(data._iUser.y);
  user.append_child("z").text().set(data._iUser.z);
  user.append_child("name").text().set(data._iUser.name.c_str());
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::optional<UserData> GameSaveLoad::DeserializeObject(const std::string& text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) {
    return std::nullopt;
  }
  const pugi::xml_node user = document.child("UserData").child("_iUser");
  const std::optional<float> x = readFloat(user.child("x"));
  const std::optional<float> y = readFloat(user.child("y"));
  const std::optional<float> z = readFloat(user.child("z"));
  // The coordinates are required, but a missing name just becomes an empty string. Missing parent
  // elements end up here too, because pugixml answers a lookup on a null node with another null
  // node.
  if (!user || !x || !y || !z) {
    return std::nullopt;
  }
  UserData data;
  data._iUser = DemoData{*x, *y, *z, user.child("name").text().as_string()};
  return data;
}

}  // namespace ringway
