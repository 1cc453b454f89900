/*
 * Copies the platform's data folder into PPath as text, once, on start.
 */
#include "game/shell/persistance_storage_path.hpp"

#include "engine/core/engine.hpp"
#include "engine/platform/platform.hpp"

namespace ringway {

void PersistanceStoragePath::start() {
  PPath = engine().platform().dataFolder().string();
}

}  // namespace ringway
