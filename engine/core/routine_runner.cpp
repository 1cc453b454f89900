/*
 * Drives coroutines from start to destruction. Starting one runs it at once to its first wait;
 * after that a pass per frame tests each wait and resumes those that are over. An ended or stopped
 * entry is only marked, and `collect` later removes it and destroys its frame, which is put off
 * while any routine is executing. That keeps indices into `entries_` steady during a resume, even
 * when the routine starts or stops others.
 */
#include "engine/core/routine_runner.hpp"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "engine/core/log.hpp"

namespace rw {

RoutineRunner::~RoutineRunner() {
  for (auto& entry : entries_) {
    if (entry.handle) {
      entry.handle.destroy();
    }
  }
}

void RoutineRunner::start(const Component* owner, std::string name, Routine routine) {
  startAt(owner, std::move(name), std::move(routine), std::make_shared<bool>(false));
}

void RoutineRunner::startAt(const Component* owner, std::string name, Routine routine,
                            const std::shared_ptr<bool>& finished) {
  // An empty routine counts as finished, so a routine awaiting it is not left waiting.
  if (!routine.valid()) {
    *finished = true;
    return;
  }
  Entry entry;
  entry.owner = owner;
  entry.name = std::move(name);
  // From here the entry owns the coroutine frame. `Entry` has no destructor of its own, so the
  // frame has to be destroyed explicitly, in `collect` or in the runner's destructor.
  entry.handle = routine.release();
  entry.finished = finished;
  // Must be set before the first resume, because the body may await another routine straight away.
  // The nested one gets its own entry under the same owner, and the outer one waits on the shared
  // flag that `collect` sets.
  entry.handle.promise().startNested = [this, owner](Routine&& nested, std::function<bool()>& condition) {
    auto done = std::make_shared<bool>(false);
    condition = [done] { return *done; };
    startAt(owner, std::string(), std::move(nested), done);
  };
  entries_.push_back(std::move(entry));
  resume(entries_.size() - 1);
  collect();
}

void RoutineRunner::resume(std::size_t index) {
  CoHandle handle = entries_[index].handle;
  ++depth_;
  handle.resume();
  --depth_;
  // `entries_` may have grown while the routine ran: index again rather than hold a reference.
  Entry& entry = entries_[index];
  Routine::promise_type& promise = handle.promise();
  if (handle.done()) {
    if (promise.failure) {
      try {
        std::rethrow_exception(promise.failure);
      } catch (const std::exception& e) {
        log_.error("Routine '" + entry.name + "' stopped by an exception: " + e.what());
      } catch (...) {
        log_.error("Routine '" + entry.name + "' stopped by an unknown exception");
      }
    }
    entry.stopped = true;
    return;
  }
  detail::WaitState& wait = promise.wait;
  wait.suspendedFrame = time_.frameCount;
  if (wait.kind == detail::WaitState::Kind::ScaledTime) {
    // Turns the relative wait into a deadline: `WaitSeconds{2}` awaited at time 12 gives 14.
    wait.until += time_.time;
  } else if (wait.kind == detail::WaitState::Kind::RealTime) {
    wait.until += time_.unscaledTime;
  }
}

bool RoutineRunner::due(const Entry& entry) const {
  const detail::WaitState& wait = entry.handle.promise().wait;
  // Holds a routine back for the rest of the frame it suspended in: one suspended in frame 40
  // resumes in 41 at the earliest, even after `WaitSeconds{0}`.
  if (time_.frameCount <= wait.suspendedFrame) {
    return false;
  }
  switch (wait.kind) {
    case detail::WaitState::Kind::Frame:
      return true;
    case detail::WaitState::Kind::ScaledTime:
      return time_.time + TimeEpsilon >= wait.until;
    case detail::WaitState::Kind::RealTime:
      return time_.unscaledTime + TimeEpsilon >= wait.until;
    case detail::WaitState::Kind::Condition:
      return !wait.condition || wait.condition();
  }
  return false;
}

void RoutineRunner::resumeDue() {
  // Routines started during this pass land beyond this count; they have already run to their first
  // wait.
  const std::size_t existing = entries_.size();
  for (std::size_t i = 0; i < existing; ++i) {
    if (!entries_[i].stopped && due(entries_[i])) {
      resume(i);
    }
  }
  collect();
}

void RoutineRunner::collect() {
  if (depth_ > 0) {
    return;  // a routine is running: its frame must not be destroyed under it
  }
  // Stable, so the survivors keep their start order, which is also the order they are resumed in.
  auto finishedFirst =
      std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; });
  std::vector<Entry> ended;
  ended.reserve(static_cast<std::size_t>(entries_.end() - finishedFirst));
  std::move(finishedFirst, entries_.end(), std::back_inserter(ended));
  entries_.erase(finishedFirst, entries_.end());
  // Destroying a frame can run destructors that stop other routines: do it after the erase.
  for (auto& entry : ended) {
    *entry.finished = true;
    entry.handle.destroy();
  }
}

void RoutineRunner::stop(const Component* owner, std::string_view name) {
  for (auto& entry : entries_) {
    if (entry.owner == owner && entry.name == name) {
      entry.stopped = true;
    }
  }
  collect();
}

void RoutineRunner::stopAll(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry.owner == owner) {
      entry.stopped = true;
    }
  }
  collect();
}

bool RoutineRunner::running(const Component* owner, std::string_view name) const {
  // Stopped entries can linger until `collect` runs, so they are filtered out here.
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return !e.stopped && e.owner == owner && e.name == name; });
}

std::size_t RoutineRunner::count() const {
  return static_cast<std::size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.stopped; }));
}

}  // namespace rw
