#pragma once

#include <coroutine>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.hpp"
#include "engine/core/time.hpp"

namespace rw {

class Component;
class Log;

/// Owns every running deferred routine and resumes those whose wait is over, once per frame.
/// Routines are keyed by their component; the component stops them when it is disabled by
/// deactivation or destroyed, so a routine never outlives the object it works on.
class RoutineRunner {
 public:
  RoutineRunner(const Time& time, Log& log) : time_(time), log_(log) {}
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  [[nodiscard]] bool running(const Component* owner, std::string_view name) const;
  [[nodiscard]] std::size_t count() const;

 private:
  // Routines start and stop through `Component::startRoutine` and its siblings, stop with their
  // component, and are resumed by the frame.
  friend class Component;
  friend class Engine;
  friend class Lifecycle;

  /// Runs `routine` at once up to its first wait. `name` may be empty (stoppable only with all).
  void start(const Component* owner, std::string name, Routine routine);
  void stop(const Component* owner, std::string_view name);
  void stopAll(const Component* owner);
  /// Resumes every routine whose wait is over (frame order: after the delayed calls).
  void resumeDue();

  using CoHandle = std::coroutine_handle<Routine::promise_type>;
  struct Entry {
    const Component* owner = nullptr;
    std::string name;
    CoHandle handle;
    bool stopped = false;
    std::shared_ptr<bool> finished;
  };

  void resume(std::size_t index);
  [[nodiscard]] bool due(const Entry& entry) const;
  void collect();
  void startAt(const Component* owner, std::string name, Routine routine,
               const std::shared_ptr<bool>& finished);

  const Time& time_;
  Log& log_;
  std::vector<Entry> entries_;
  int depth_ = 0;
};

}  // namespace rw
