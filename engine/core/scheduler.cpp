#include "engine/core/scheduler.hpp"

#include <algorithm>

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"
#include "engine/core/operation.hpp"
#include "engine/core/time.hpp"

namespace rw {

namespace {
// A repeating call with a tiny period must not freeze a frame while it catches up.
constexpr int MaxCatchUpPerFrame = 10000;
}  // namespace

void Scheduler::schedule(Handle<Component> target, const Operation& op, double dueAt, double period) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(calls_.size());
    calls_.emplace_back();
  }
  Call& call = calls_[index];
  call.target = target;
  call.op = &op;
  call.dueAt = dueAt;
  call.period = period;
  call.order = nextOrder_++;
  call.live = true;
  ++live_;
  push(index);
}

void Scheduler::push(std::uint32_t index) {
  heap_.push_back(Slot{calls_[index].dueAt, calls_[index].order, index});
  std::push_heap(heap_.begin(), heap_.end(), later);
}

void Scheduler::release(std::uint32_t index) {
  Call& call = calls_[index];
  if (call.live) {
    call.live = false;
    call.target = {};
    --live_;
  }
}

void Scheduler::cancel(const Handle<Component>& target, std::string_view name) {
  for (std::uint32_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].live && calls_[i].target == target && calls_[i].op->name == name) {
      release(i);
    }
  }
}

void Scheduler::cancelAll(const Handle<Component>& target) {
  for (std::uint32_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].live && calls_[i].target == target) {
      release(i);
    }
  }
}

bool Scheduler::pending(const Handle<Component>& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.live && c.target == target && c.op->name == name; });
}

bool Scheduler::pendingAny(const Handle<Component>& target) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) { return c.live && c.target == target; });
}

void Scheduler::runDue(double now) {
  // Calls scheduled from here on belong to a later frame.
  const std::uint64_t firstNewOrder = nextOrder_;
  int catchUp = 0;
  while (!heap_.empty()) {
    const Slot top = heap_.front();
    if (top.dueAt > now + TimeEpsilon) {
      break;
    }
    Call& peek = calls_[top.index];
    const bool stale = !peek.live || peek.order != top.order;
    if (!stale && top.order >= firstNewOrder) {
      break;  // the earliest remaining call was made this frame: everything else waits too
    }
    std::pop_heap(heap_.begin(), heap_.end(), later);
    heap_.pop_back();
    if (stale) {
      if (!peek.live && peek.order == top.order) {
        free_.push_back(top.index);
      }
      continue;
    }
    Component* target = peek.target.get();
    if (target == nullptr) {
      release(top.index);
      free_.push_back(top.index);
      continue;
    }
    const Operation* op = peek.op;
    const bool repeating = peek.period >= 0.0;
    if (!repeating) {
      release(top.index);
      free_.push_back(top.index);
    }
    if (auto error = op->invoke(*target, {})) {
      log_.error("Delayed call of " + std::string(target->type().name()) + "." + op->name + " failed: " + *error);
    }
    // The call may have cancelled itself or been rescheduled; `calls_` may also have grown.
    Call& after = calls_[top.index];
    if (repeating && after.live && after.order == top.order) {
      after.dueAt += after.period;
      if (++catchUp > MaxCatchUpPerFrame) {
        after.dueAt = std::max(after.dueAt, now + after.period);
      }
      push(top.index);
    } else if (repeating && !after.live && after.order == top.order) {
      free_.push_back(top.index);
    }
  }
}

}  // namespace rw
