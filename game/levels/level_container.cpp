/*
 * Converts a list of levels to XML text and back, with file access layered on top. Reading is all
 * or nothing: the number helpers throw `BadField`, the entry loop adds the entry's index, and
 * `LoadFromText` turns the exception into the returned error and drops the entries read so far.
 * `Load` then puts the path in front of that error.
 */
#include "game/levels/level_container.hpp"

#include <charconv>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>

#include "game/levels/xml_file.hpp"

namespace ringway {
namespace {

constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{16} * 1024 * 1024;

// Carries a field error out of the nested reads. `LoadFromText` catches it, so callers get an
// error string and not an exception.
struct BadField {
  std::string text;
};

// `std::from_chars` ignores the locale and skips no leading spaces, and the check on `end` demands
// that the whole text was used. "1,5" stops at the comma and is refused, as is a missing element,
// whose text is empty.
float readFloat(const pugi::xml_node& parent, const char* name) {
  const std::string text = parent.child(name).text().as_string();
  float value = 0.0F;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadField{std::string("'") + name + "' must be a number, got '" + text + "'"};
  }
  return value;
}

// Follows the same rule for integers: "3.5" stops at the point and is refused instead of being cut
// to 3, and so is a value too large for an int.
int readInt(const pugi::xml_node& parent, const char* name) {
  const std::string text = parent.child(name).text().as_string();
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw BadField{std::string("'") + name + "' must be a whole number, got '" + text + "'"};
  }
  return value;
}

}  // namespace

std::string LevelContainer::toXml() const {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  pugi::xml_node root = document.append_child("LevelContainer");
  root.append_attribute("xmlns:xsi") = "http://www.w3.org/2001/XMLSchema-instance";
  root.append_attribute("xmlns:xsd") = "http://www.w3.org/2001/XMLSchema";
  // An empty list still writes a `Levels` element, which keeps it distinct from an absent list
  // when read back.
  if (Levels) {
    pugi::xml_node levels = root.append_child("Levels");
    for (const Level& level : *Levels) {
      pugi::xml_node entry = levels.append_child("Level");
      pugi::xml_node position = entry.append_child("StartPosition");
      position.append_child("x").text() = shortestFloatText(level.StartPosition.x).c_str();
      position.append_child("y").text() = shortestFloatText(level.StartPosition.y).c_str();
      position.append_child("z").text() = shortestFloatText(level.StartPosition.z).c_str();
      entry.append_child("DifficultyFactor").text() = std::to_string(level.DifficultyFactor).c_str();
    }
  }
  std::ostringstream out;
  document.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
  return out.str();
}

std::optional<std::string> LevelContainer::Save(const std::filesystem::path& path) const {
  return replaceFileAtomically(path, toXml());
}

LevelContainerRead LevelContainer::LoadFromText(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    return {std::nullopt, std::string("malformed XML: ") + parsed.description()};
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "LevelContainer") {
    return {std::nullopt, std::string("not a level container: the root is '") + root.name() + "'"};
  }
  LevelContainer container;
  try {
    if (const pugi::xml_node levels = root.child("Levels")) {
      // Created before the entries are read, so an element without entries gives an empty list and
      // not an absent one.
      container.Levels.emplace();
      int index = 0;
      for (const pugi::xml_node entry : levels.children("Level")) {
        try {
          const pugi::xml_node position = entry.child("StartPosition");
          Level level;
          // Braced values are evaluated left to right, so when several coordinates are bad, x is
          // the one reported. A missing `StartPosition` also shows up as a bad x.
          level.StartPosition = {readFloat(position, "x"), readFloat(position, "y"),
                                 readFloat(position, "z")};
          level.DifficultyFactor = readInt(entry, "DifficultyFactor");
          container.Levels->push_back(level);
        } catch (const BadField& bad) {
          // The index counts from 0, so a bad y in the third entry is reported as "level 2: 'y'
          // must be a number". A throw from inside this handler goes on to the outer one.
          throw BadField{"level " + std::to_string(index) + ": " + bad.text};
        }
        ++index;
      }
    }
  } catch (const BadField& bad) {
    return {std::nullopt, bad.text};
  }
  return {container, {}};
}

LevelContainerRead LevelContainer::Load(const std::filesystem::path& path) {
  const FileText file = readWholeFile(path, MaxFileBytes);
  if (!file.text) {
    return {std::nullopt, file.error};
  }
  LevelContainerRead result = LoadFromText(*file.text);
  if (!result.container) {
    result.error = path.string() + ": " + result.error;
  }
  return result;
}

}  // namespace ringway
