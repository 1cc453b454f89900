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
  purgeIfMostlyCancelled();
}

void Scheduler::cancelAll(const Handle<Component>& target) {
  for (std::uint32_t i = 0; i < calls_.size(); ++i) {
    if (calls_[i].live && calls_[i].target == target) {
      release(i);
    }
  }
  purgeIfMostlyCancelled();
}

void Scheduler::purgeIfMostlyCancelled() {
  // Cancelled calls leave their heap entry behind until it comes due, which for a far deadline
  // may be never: invoke-then-cancel in a loop would grow without bound. Sweep them out once
  // they outnumber the live ones.
  constexpr std::size_t Slack = 64;
  if (heap_.size() <= 2 * live_ + Slack) {
    return;
  }
  std::erase_if(heap_, [this](const Slot& slot) {
    const Call& call = calls_[slot.index];
    if (call.live && call.order == slot.order) {
      return false;
    }
    if (!call.live && call.order == slot.order) {
      free_.push_back(slot.index);
    }
    return true;
  });
  std::make_heap(heap_.begin(), heap_.end(), later);
}

bool Scheduler::pending(const Handle<Component>& target, std::string_view name) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.live && c.target == target && c.op->name == name; });
}

bool Scheduler::pendingAny(const Handle<Component>& target) const {
  return std::any_of(calls_.begin(), calls_.end(),
                     [&](const Call& c) { return c.live && c.target == target; });
}

void Scheduler::runDue(double now) {
  // Calls scheduled from here on belong to a later frame.
  const std::uint64_t firstNewOrder = nextOrder_;
  // Calls made while this runs are set aside rather than ending the pass: one due at `now` may sort
  // before an older call due within the rounding tolerance, which must still run this frame.
  std::vector<Slot> madeThisPass;
  int catchUp = 0;
  while (!heap_.empty()) {
    const Slot top = heap_.front();
    if (top.dueAt > now + TimeEpsilon) {
      break;
    }
    Call& peek = calls_[top.index];
    const bool stale = !peek.live || peek.order != top.order;
    std::pop_heap(heap_.begin(), heap_.end(), later);
    heap_.pop_back();
    if (!stale && top.order >= firstNewOrder) {
      madeThisPass.push_back(top);
      continue;
    }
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
      log_.error("Delayed call of " + std::string(target->type().name()) + "." + op->name +
                 " failed: " + *error);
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
  for (const Slot& slot : madeThisPass) {
    heap_.push_back(slot);
    std::push_heap(heap_.begin(), heap_.end(), later);
  }
}

}  // namespace rw
