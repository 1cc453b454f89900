#pragma once

#include <cstdint>
#include <functional>
#include <memory>

class btActionInterface;
class btDynamicsWorld;
class btRigidBody;

namespace rw::physics {

/// Something that acts on one body inside every step (the vehicle kit's raycast vehicle). The
/// physics world owns it: it is made when its body enters the simulation, added to the Bullet world
/// beside the body, and destroyed before the body leaves, so it never outlives what it drives.
class BodyAction {
 public:
  BodyAction() = default;
  virtual ~BodyAction() = default;
  BodyAction(const BodyAction&) = delete;
  BodyAction& operator=(const BodyAction&) = delete;

  [[nodiscard]] virtual btActionInterface& bulletAction() = 0;
};

/// Makes the action for a body that has just entered the simulation.
using BodyActionFactory =
    std::function<std::unique_ptr<BodyAction>(btDynamicsWorld& world, btRigidBody& body)>;

/// Names an attached action; reads as no action once it is detached or its body has left.
struct ActionKey {
  std::uint32_t id = 0;
  [[nodiscard]] bool valid() const { return id != 0; }
  friend bool operator==(ActionKey, ActionKey) = default;
};

}  // namespace rw::physics
