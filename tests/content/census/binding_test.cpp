/*
 * Checks that calls bound by name, which the compiler cannot verify, reach operations that exist.
 * One test walks the event lists of the components in every built scene and resolves each bound
 * call by hand, another plays the scenes and searches the log for failed lookups, and the last
 * scans the sources for static calls and looks each one up in the engine's registry.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/event_list.hpp"
#include "engine/core/log.hpp"
#include "engine/core/operation.hpp"
#include "engine/ui/button.hpp"
#include "game/driving/collision_and_trigger_handler.hpp"
#include "game/driving/level_start_event.hpp"
#include "game/driving/parking_bay.hpp"
#include "game/menus/overlay_fade.hpp"
#include "tests/content/census/built_scenes.hpp"

namespace ringway::testing {
namespace {

/// The event lists a component carries, with the field names scene data binds them under.
std::vector<std::pair<std::string, const rw::EventList*>> eventListsOf(const rw::Component& component) {
  // Each component type with an event list needs its own branch here. A type without one falls
  // through to the empty list, and its bindings go unchecked without any failure.
  if (const auto* button = dynamic_cast<const rw::ui::Button*>(&component)) {
    return {{"onClick", &button->onClick}};
  }
  if (const auto* handler = dynamic_cast<const CollisionAndTriggerHandler*>(&component)) {
    return {{"collisionCallBack", &handler->collisionCallBack},
            {"triggerCallBack", &handler->triggerCallBack}};
  }
  if (const auto* start = dynamic_cast<const LevelStartEvent*>(&component)) {
    return {{"onLevelStart", &start->onLevelStart}};
  }
  if (const auto* bay = dynamic_cast<const ParkingBay*>(&component)) {
    return {{"onParked", &bay->onParked}};
  }
  if (const auto* fade = dynamic_cast<const OverlayFade*>(&component)) {
    return {{"Faded", &fade->Faded}};
  }
  return {};
}

/// Why `call` would not run, or empty when it resolves to a registered operation that takes its
/// arguments.
std::string unresolved(const rw::EventList::BoundCall& call) {
  // The checks run from the target inwards, since each needs the result of the one before: object,
  // component, operation, then argument count. The first that fails supplies the reason.
  const rw::GameObject* target = call.target.get();
  if (target == nullptr) {
    return "its target object is gone";
  }
  const rw::Component* receiver = target->findComponent(call.type);
  if (receiver == nullptr) {
    return "'" + target->name() + "' has no " + call.type;
  }
  const rw::Operation* op = receiver->type().find(call.operation);
  if (op == nullptr) {
    return call.type + " has no operation " + call.operation;
  }
  if (op->arity != call.argCount) {
    return call.type + "." + call.operation + " takes " + std::to_string(op->arity) +
           " argument(s), bound with " + std::to_string(call.argCount);
  }
  return {};
}

class BindingTest : public BuiltScenesFixture {};

TEST_F(BindingTest, EveryEventBindingInEverySceneResolves) {
  // A scene is visited several times as it plays, so the same broken binding turns up repeatedly;
  // the set reports it once.
  std::set<std::string> failures;
  std::size_t checked = 0;
  visitEveryScene(
      [&](const std::string& scene, const rw::GameObject& object, const rw::Component& component) {
        for (const auto& entry : eventListsOf(component)) {
          const std::string& field = entry.first;
          entry.second->forEachCall([&](const rw::EventList::BoundCall& call) {
            // Counts visits rather than distinct bindings, so one binding seen at two moments adds
            // two.
            ++checked;
            if (const std::string why = unresolved(call); !why.empty()) {
              std::string failure = scene;
              failure.append(" ").append(pathOf(object)).append(" ").append(component.type().name());
              failure.append(".").append(field).append(" -> ").append(call.type).append(".");
              failure.append(call.operation).append(": ").append(why);
              failures.insert(std::move(failure));
            }
          });
        }
      });
  // Guards against passing because nothing was visited.
  EXPECT_GT(checked, 50U) << "the scenes bind their buttons by name";
  for (const std::string& failure : failures) {
    ADD_FAILURE() << failure;
  }
}

/// Delayed calls, repeating calls, messages and event bindings that do not resolve are logged
/// when they are made; building and playing every scene must log none of them.
TEST_F(BindingTest, NoByNameCallFailsWhileTheScenesRun) {
  // The visitor does nothing; the call is made for its side effect of building and playing the
  // scenes, which fills the log searched below.
  visitEveryScene([](const std::string&, const rw::GameObject&, const rw::Component&) {});
  for (const char* failure :
       {"Trying to Invoke method", "Repeating call ", "SendMessage ", "Event binding "}) {
    EXPECT_FALSE(log().containsSinceMark(failure)) << "a by-name call failed: " << failure;
  }
}

/// Every `callStatic(engine, "Type", "Operation")` in the game's sources names an operation the
/// installed game registers; a misspelt one would do nothing, silently.
TEST_F(BindingTest, EveryStaticCallInTheSourcesIsRegistered) {
  namespace fs = std::filesystem;
  const fs::path root = RINGWAY_SOURCE_DIR;
  // For callStatic(engine, "Ads", "Show") the groups hold Ads and Show. The whitespace parts also
  // match line breaks, so a call wrapped over two lines is found, while names passed as variables
  // are not.
  const std::regex call(R"re(callStatic\(\s*[^,]+,\s*"([A-Za-z_]+)"\s*,\s*"([A-Za-z_]+)")re");
  std::size_t found = 0;
  for (const char* folder : {"game", "content", "vehicle"}) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      if (entry.path().extension() != ".cpp") {
        continue;
      }
      std::ifstream in(entry.path());
      std::stringstream text;
      text << in.rdbuf();
      // The iterator's matches point into this string, so it needs a name that outlives the loop.
      const std::string body = text.str();
      for (std::sregex_iterator m(body.begin(), body.end(), call), end; m != end; ++m) {
        ++found;
        EXPECT_NE(engine().staticOperations().find((*m)[1].str(), (*m)[2].str()), nullptr)
            << fs::relative(entry.path(), root).string() << ": " << (*m)[1] << "." << (*m)[2]
            << " is not registered";
      }
    }
  }
  // Fails if the pattern stops matching the way the sources write these calls, which would
  // otherwise leave nothing to check.
  EXPECT_GT(found, 20U);
}

}  // namespace
}  // namespace ringway::testing
