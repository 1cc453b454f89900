#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.hpp"

namespace rw {

class Log;
struct Operation;

/// Delayed and repeating calls of a component's operations, by name, on scaled game time.
///
/// Calls due in a frame run in deadline order (ties in the order they were scheduled). A call
/// scheduled while the due calls run waits at least until the next frame. A repeating call that
/// fell behind (a long frame) catches up within the frame, so a countdown keeps its pace.
class Scheduler {
 public:
  explicit Scheduler(Log& log) : log_(log) {}

  [[nodiscard]] bool pending(const Handle<Component>& target, std::string_view name) const;
  [[nodiscard]] bool pendingAny(const Handle<Component>& target) const;
  [[nodiscard]] std::size_t count() const { return live_; }

 private:
  // Calls are scheduled through `Component::invoke` (which finds the operation by name or
  // member), cancelled with their component, and run by the frame.
  friend class Component;
  friend class Engine;
  friend class Lifecycle;

  /// `period` below 0 means a single call.
  void schedule(Handle<Component> target, const Operation& op, double dueAt, double period);
  void cancel(const Handle<Component>& target, std::string_view name);
  void cancelAll(const Handle<Component>& target);
  /// Runs every call due at or before `now` (frame order: after update).
  void runDue(double now);

  struct Call {
    Handle<Component> target;
    const Operation* op = nullptr;
    double dueAt = 0.0;
    double period = -1.0;
    std::uint64_t order = 0;
    bool live = false;
  };
  struct Slot {
    double dueAt;
    std::uint64_t order;
    std::uint32_t index;
  };
  static bool later(const Slot& a, const Slot& b) {
    return a.dueAt != b.dueAt ? a.dueAt > b.dueAt : a.order > b.order;
  }
  void push(std::uint32_t index);
  void release(std::uint32_t index);
  void purgeIfMostlyCancelled();

  Log& log_;
  std::vector<Call> calls_;
  std::vector<std::uint32_t> free_;
  std::vector<Slot> heap_;
  std::uint64_t nextOrder_ = 0;
  std::size_t live_ = 0;
};

}  // namespace rw
