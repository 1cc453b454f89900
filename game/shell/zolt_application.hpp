#pragma once

#include <string>

namespace rw {
class Engine;
class StaticOperations;
}  // namespace rw

namespace ringway {

/// The game's scene changer. Nothing creates an instance: every ordinary scene change goes
/// through `LoadLevel`, which passes through the loading scene.
class ZOLTApplication {
 public:
  /// How many times the main menu has started in this run; never stored.
  static int MainMenuDisplayCount;

  /// Records `name` as the loading scene's target, then loads the loading scene at once.
  static void LoadLevel(rw::Engine& engine, const std::string& name);

  /// Registers the class's operations callable by name (`ZOLTApplication.LoadLevel`).
  static void describe(rw::StaticOperations& operations);
};

}  // namespace ringway
