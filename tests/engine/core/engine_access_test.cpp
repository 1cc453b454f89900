// The engine's bookkeeping is reachable by its own classes only: game code that could queue a
// start, forget a component or retire a handle itself would leave the frame lists and handles
// inconsistent. Each pair below checks a public operation next to the internal one beside it, so
// a check that fails for another reason than access shows up as the public half failing.
#include <gtest/gtest.h>

#include "engine/core/engine.hpp"

namespace ringway::testing {
namespace {

template <class E, class C>
concept CanDestroy = requires(E& engine, C& component) {
  engine.destroy(component);
};
template <class E, class C>
concept CanQueueStart = requires(E& engine, C& component) {
  engine.queueStart(component);
};
template <class E, class C>
concept CanForget = requires(E& engine, C& component) {
  engine.forgetComponent(component);
};
template <class E, class S>
concept CanDestroySceneNow = requires(E& engine, S& scene) {
  engine.destroySceneNow(scene);
};
template <class E>
concept CanReachSlots = requires(E& engine) {
  engine.slots();
};
template <class M>
concept CanLoad = requires(M& scenes) {
  scenes.load("MainMenu");
};
template <class M>
concept CanStepScenes = requires(M& scenes) {
  scenes.processPending();
};
template <class S>
concept CanCountCalls = requires(S& scheduler) {
  scheduler.count();
};
template <class S>
concept CanRunDueCalls = requires(S& scheduler) {
  scheduler.runDue(1.0);
};

TEST(EngineAccessTest, InternalsAreClosedWhereThePublicOperationsAreOpen) {
  static_assert(CanDestroy<rw::Engine, rw::Component>);
  static_assert(!CanQueueStart<rw::Engine, rw::Component>);
  static_assert(!CanForget<rw::Engine, rw::Component>);
  static_assert(!CanDestroySceneNow<rw::Engine, rw::Scene>);
  static_assert(!CanReachSlots<rw::Engine>);
  static_assert(CanLoad<rw::SceneManager>);
  static_assert(!CanStepScenes<rw::SceneManager>);
  static_assert(CanCountCalls<rw::Scheduler>);
  static_assert(!CanRunDueCalls<rw::Scheduler>);
  SUCCEED();
}

}  // namespace
}  // namespace ringway::testing
