/*
 * Finds a static operation by type and name in the engine's table and runs it with the given
 * arguments. Success means it was found and reported no error.
 */
#include "game/shell/static_calls.hpp"

#include <string>

#include "engine/core/engine.hpp"

namespace ringway {

bool callStatic(rw::Engine& engine, std::string_view type, std::string_view operation, rw::Args args) {
  const auto* call = engine.staticOperations().find(type, operation);
  if (call == nullptr) {
    // A misspelt name would otherwise do nothing without a trace.
    engine.log().warning("There is no static operation " + std::string(type) + "." + std::string(operation));
    return false;
  }
  // A set result is the failure, and its text goes into the log.
  if (auto error = (*call)(engine, args)) {
    engine.log().error(std::string(type) + "." + std::string(operation) + " failed: " + *error);
    return false;
  }
  return true;
}

}  // namespace ringway
