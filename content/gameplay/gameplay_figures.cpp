#include "content/gameplay/gameplay_figures.hpp"

#include "engine/core/game_object.hpp"
#include "game/driving/level_complete_screen_parts.hpp"

namespace ringway::content::gameplay {

void placeDancers(rw::Scene& scene) {
  rw::GameObject* complete = scene.findAny("GameCompleteScreen");
  rw::GameObject* vehicles = scene.findAny("Vehicles");
  auto* dance = complete != nullptr ? complete->getComponent<characterDanceOnCompletion>() : nullptr;
  if (dance == nullptr || vehicles == nullptr) {
    return;
  }
  dance->characters.clear();
  for (const rw::ObjectHandle& handle : vehicles->children()) {
    rw::GameObject* vehicle = handle.get();
    rw::GameObject* dancer = vehicle != nullptr ? vehicle->findChild("Dancer") : nullptr;
    // A vehicle without one keeps its place in the list, so the indices still match.
    dance->characters.push_back(dancer != nullptr ? dancer->handle() : rw::ObjectHandle{});
  }
}

}  // namespace ringway::content::gameplay
