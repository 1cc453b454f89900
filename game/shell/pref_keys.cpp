/*
 * Builds the preference keys that carry a name, a number or a channel letter. Numbers are written
 * in decimal with no separator, mostly after the word through join, while wheelNum and vehicleLock
 * put the vehicle first. Stored values are found by this exact text, so a changed spelling or
 * order makes existing ones read as absent.
 */
#include "game/shell/pref_keys.hpp"

#include <array>
#include <charconv>

namespace ringway::keys {
namespace {

std::string join(std::string_view word, int number) {
  std::string key(word);
  key += std::to_string(number);
  return key;
}

}  // namespace

std::string sceneVisited(std::string_view sceneName) {
  return std::string(sceneName);
}

std::string upgradeLevel(std::string_view part, int vehicle) {
  return "Upgrade" + std::string(part) + std::to_string(vehicle);
}

std::string color(int vehicle) {
  return join("Color", vehicle);
}

std::string wheelNum(int vehicle) {
  return std::to_string(vehicle) + "WheelNum";
}

std::string pattern(int vehicle) {
  return join("Pattern", vehicle);
}

std::string seat(int vehicle) {
  return join("Seat", vehicle);
}

std::string seatTexture(int vehicle) {
  return join("SeatTexture", vehicle);
}

std::string plateStyle(int vehicle) {
  return join("PlateStyle", vehicle);
}

std::string lock(std::string_view prefix, int id) {
  return join(prefix, id);
}

// The prefix keeps the two numbers apart: without one, vehicle 1 with id 23 and vehicle 12 with id
// 3 would both give "123".
std::string vehicleLock(int vehicle, std::string_view prefix, int id) {
  return std::to_string(vehicle) + lock(prefix, id);
}

std::string themeColor(std::string_view colorName, char channel) {
  std::string key(colorName);
  key += channel;
  return key;
}

std::string product(int productId) {
  return join("Product", productId);
}

std::string informationVersion(float version) {
  std::array<char, 32> text{};
  const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), version);
  std::string key = "InformationVersion";
  // to_chars writes no terminator, so end marks where the text stops.
  if (error == std::errc()) {
    key.append(text.data(), end);
  }
  return key;
}

std::string skipCount(std::string_view eventName) {
  std::string key(eventName);
  key += "SkipCount";
  return key;
}

std::string levelStars(int levelNumber) {
  return join("LevelStars", levelNumber);
}

}  // namespace ringway::keys
