/*
 * Schedules the scene change on start and loads SceneToLoad when the delay ends: 1.2 seconds with
 * the default AnimationTime of 1.0.
 */
#include "game/shell/zolt_start_loading.hpp"

#include "engine/core/engine.hpp"

namespace ringway {

void ZOLTStartLoading::describe(rw::TypeBuilder<ZOLTStartLoading>& type) {
  type.op("StartLoading", &ZOLTStartLoading::StartLoading);
}

void ZOLTStartLoading::start() {
  invoke(&ZOLTStartLoading::StartLoading, AnimationTime + 0.2F);
}

void ZOLTStartLoading::StartLoading() {
  engine().scenes().load(SceneToLoad);
}

}  // namespace ringway
