/*
 * Finds the render device among the engine's systems by type.
 */
#include "engine/render/render_device.hpp"

#include "engine/core/engine.hpp"

namespace rw::render {

RenderDevice* renderDevice(const Engine& engine) {
  return engine.system<RenderDevice>();
}

}  // namespace rw::render
