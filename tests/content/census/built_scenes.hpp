#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ringway::testing {

/// Every scene of the game built in turn in one headless run, as a player session installs it,
/// with a visitor over every object each scene holds (inactive ones included) a few frames in,
/// after the moments that open its dialogs and result screens.
class BuiltScenesFixture : public EngineFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  /// An object's path from its root, "/Canvas/Panel/Button", as failures name it.
  static std::string pathOf(const rw::GameObject& object);

  /// Builds every registered scene, plays its scripted moments, and calls `visit` for every
  /// component of every object of the loaded scenes after each moment.
  void visitEveryScene(const std::function<void(const std::string& scene, const rw::GameObject& object,
                                                const rw::Component& component)>& visit);
};

}  // namespace ringway::testing
