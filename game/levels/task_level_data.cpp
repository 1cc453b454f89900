/*
 * Turns the levels file into `TaskLevelData` records and stops at the first problem.
 * `loadTaskLevels` checks and reads the file, `parseTaskLevels` walks the levels, and `readLevel`
 * checks and fills one of them through `Reader` objects that know their place in the file.
 * Failures travel as `BadLevel` exceptions up to `parseTaskLevels`, which returns them as error
 * text, so a caller gets either the full list or an empty one with a message.
 */
#include "game/levels/task_level_data.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>

namespace ringway {
namespace {

constexpr std::uintmax_t MaxFileBytes = std::uintmax_t{8} * 1024 * 1024;
// Limits the magnitude of whatever `Reader::number` reads, so it applies to sizes, headings, road
// widths and level numbers as well as positions.
constexpr float MaxCoordinate = 100000.0F;

/// Thrown inside the reader only; turned into the result's error text.
struct BadLevel {
  std::string text;
};

// Reads checked numbers from attributes and puts its own location in front of error messages, so
// the reading code need not pass that location along.
class Reader {
 public:
  Reader(std::string where) : where_(std::move(where)) {}

  // The fallback stands in for a missing attribute only; one that is present but malformed still
  // fails.
  [[nodiscard]] float number(const pugi::xml_node& node, const char* name,
                             std::optional<float> fallback = {}) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) {
      if (fallback) {
        return *fallback;
      }
      fail(std::string("attribute '") + name + "' is missing");
    }
    const std::string text = attribute.value();
    std::size_t used = 0;
    float value = 0.0F;
    try {
      value = std::stof(text, &used);
    } catch (const std::exception&) {
      used = 0;
    }
    // `used` is how many characters `std::stof` took, so "12m" (2 of 3) is refused, and a thrown
    // conversion error arrives here with 0. The finite test is needed because `std::stof` accepts
    // "nan", which would pass the magnitude comparison.
    if (used == 0 || used != text.size() || !std::isfinite(value) || std::fabs(value) > MaxCoordinate) {
      fail(std::string("attribute '") + name + "' must be a number, got '" + text + "'");
    }
    return value;
  }

  // Height may be left out and is then 0, while x and z are required.
  [[nodiscard]] glm::vec3 point(const pugi::xml_node& node) const {
    return {number(node, "x"), number(node, "y", 0.0F), number(node, "z")};
  }

  // The height `sy` defaults to 4, but the other two sizes must be given. A size of 0 is refused
  // along with negative ones.
  [[nodiscard]] Volume volume(const pugi::xml_node& node) const {
    Volume v;
    v.center = point(node);
    v.size = {number(node, "sx"), number(node, "sy", 4.0F), number(node, "sz")};
    if (v.size.x <= 0.0F || v.size.y <= 0.0F || v.size.z <= 0.0F) {
      fail("sizes must be above 0");
    }
    v.heading = number(node, "heading", 0.0F);
    return v;
  }

  // Returns a new reader with a longer label and leaves this one unchanged, so `level` can be used
  // again for the next element. Starting from "level 7", the part "ring 3" gives messages that
  // begin "level 7, ring 3: ".
  Reader inside(const std::string& part) const { return Reader(where_ + ", " + part); }

  [[noreturn]] void fail(const std::string& what) const { throw BadLevel{where_ + ": " + what}; }

 private:
  std::string where_;
};

TaskLevelData readLevel(const pugi::xml_node& node, int expectedNumber) {
  const Reader level("level " + std::to_string(expectedNumber));
  TaskLevelData data;
  const float number = level.number(node, "number");
  // Compared as a float, so "2.5" is refused where 2 is expected instead of being truncated to
  // fit, while "2.0" passes.
  if (number != static_cast<float>(expectedNumber)) {
    level.fail("attribute 'number' must be " + std::to_string(expectedNumber) + " (levels go in order)");
  }
  data.number = expectedNumber;
  data.name = node.attribute("name").value();
  data.terrain = node.attribute("terrain").as_string("grass");
  // Unlike the time of day, an unknown terrain rejects the file; a missing attribute has already
  // become "grass".
  if (data.terrain != "grass" && data.terrain != "sand" && data.terrain != "snow" &&
      data.terrain != "asphalt") {
    level.fail("attribute 'terrain' must be grass, sand, snow or asphalt, got '" + data.terrain + "'");
  }
  data.wetRoad = node.attribute("wet").as_bool(false);
  // The time of day is a look only: a name the world does not know is shown at noon.
  data.timeOfDay = node.attribute("time").as_string("noon");

  const pugi::xml_node start = node.child("start");
  if (!start) {
    level.fail("element 'start' is missing");
  }
  data.start = {level.inside("start").point(start), level.inside("start").number(start, "heading", 0.0F)};

  const pugi::xml_node road = node.child("road");
  if (!road) {
    level.fail("element 'road' is missing");
  }
  data.roadWidth = level.inside("road").number(road, "width", 12.0F);
  if (data.roadWidth <= 0.0F) {
    level.fail("road: attribute 'width' must be above 0");
  }
  int index = 0;
  // File order becomes driving order. The ground's x and z land in the x and y of a `vec2`, so the
  // second component is not a height.
  for (const pugi::xml_node p : road.children("point")) {
    const Reader reader = level.inside("road point " + std::to_string(++index));
    data.road.emplace_back(reader.number(p, "x"), reader.number(p, "z"));
  }
  if (data.road.size() < 2) {
    level.fail("road: needs at least two points");
  }

  // Restarted for each kind of element, and raised before use, so messages count from 1 within
  // that kind.
  index = 0;
  for (const pugi::xml_node r : node.children("ring")) {
    const Reader reader = level.inside("ring " + std::to_string(++index));
    data.rings.push_back({reader.point(r), reader.number(r, "heading", 0.0F)});
  }
  if (data.rings.empty()) {
    level.fail("needs at least one ring");
  }

  const pugi::xml_node destination = node.child("destination");
  if (!destination) {
    level.fail("element 'destination' is missing");
  }
  data.destination = level.inside("destination").volume(destination);

  index = 0;
  for (const pugi::xml_node h : node.children("hazard")) {
    data.hazards.push_back(level.inside("hazard " + std::to_string(++index)).volume(h));
  }
  index = 0;
  for (const pugi::xml_node c : node.children("checkpoint")) {
    data.checkpoints.push_back(level.inside("checkpoint " + std::to_string(++index)).volume(c));
  }
  index = 0;
  for (const pugi::xml_node n : node.children("nitro")) {
    data.nitros.push_back(level.inside("nitro " + std::to_string(++index)).point(n));
  }
  return data;
}

}  // namespace

TaskLevelsResult parseTaskLevels(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) {
    return {{},
            std::string("not a levels file: ") + parsed.description() + " at byte " +
                std::to_string(parsed.offset)};
  }
  const pugi::xml_node root = document.child("levels");
  if (!root) {
    return {{}, "not a levels file: the root element must be 'levels'"};
  }
  TaskLevelsResult result;
  try {
    int expected = 1;
    for (const pugi::xml_node node : root.children("level")) {
      // Passing the running count makes a gap, a duplicate or a swap fail at the first level out
      // of place: a file numbered 1, 3 is refused with an error for level 2.
      result.levels.push_back(readLevel(node, expected++));
    }
  } catch (const BadLevel& bad) {
    // `result` may already hold earlier levels, so a fresh value with an empty list is returned
    // instead.
    return {{}, bad.text};
  }
  if (result.levels.empty()) {
    return {{}, "the levels file holds no level"};
  }
  return result;
}

TaskLevelsResult loadTaskLevels(const std::string& path) {
  // This overload of `file_size` reports a missing file through `error` instead of throwing, which
  // lets it become an ordinary result.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) {
    return {{}, "cannot read levels file " + path + ": " + error.message()};
  }
  // Tested before the read, so a file found to be over the limit is not pulled into memory.
  if (size > MaxFileBytes) {
    return {{}, "levels file " + path + " is too large"};
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  TaskLevelsResult result = parseTaskLevels(text.str());
  if (!result.ok()) {
    result.error = path + ": " + result.error;
  }
  return result;
}

}  // namespace ringway
