#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/core/assert.hpp"

namespace rw {

class Component;
class GameObject;

/// The table behind every handle of one engine. A slot's generation grows each time its object is
/// destroyed, so a handle taken before reads as empty afterwards, even when the slot is reused.
///
/// Tables are pooled for the life of the process and never freed: a handle that outlives its
/// engine (static state, a test's leftover) still resolves safely to empty.
class SlotTable {
 public:
  struct Ref {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
  };

  /// A table from the pool, all of whose old handles already read empty.
  static SlotTable* acquire();
  /// Retires every live slot and returns the table to the pool.
  static void release(SlotTable* table);

  Ref allocate(void* target);
  void retire(std::uint32_t index);
  [[nodiscard]] void* resolve(std::uint32_t index, std::uint32_t generation) const {
    if (index >= slots_.size()) {
      return nullptr;
    }
    const Slot& slot = slots_[index];
    return slot.generation == generation ? slot.target : nullptr;
  }

 private:
  struct Slot {
    void* target = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
};

namespace detail {
template <class T>
using SlotBase = std::conditional_t<std::is_base_of_v<GameObject, T>, GameObject, Component>;
}  // namespace detail

/// A safe reference to a scene object or a component. Reads as empty once the target is
/// destroyed; never dangles. Cheap to copy (a pointer and two integers).
template <class T>
class Handle {
 public:
  Handle() = default;

  /// Converts a handle of a derived component to one of its base.
  template <class U>
  requires std::is_base_of_v<T, U> Handle(
      const Handle<U>& other)  // NOLINT(google-explicit-constructor): mirrors pointer upcasts
      : table_(other.table_), index_(other.index_), generation_(other.generation_) {}

  [[nodiscard]] T* get() const {
    if (table_ == nullptr) {
      return nullptr;
    }
    void* target = table_->resolve(index_, generation_);
    return target == nullptr ? nullptr : static_cast<T*>(static_cast<detail::SlotBase<T>*>(target));
  }
  /// Reaching through a handle whose target is gone, or that never had one, is a fault (checked
  /// with RW_ASSERT); test the handle first where the target may have been destroyed.
  T* operator->() const {
    T* target = get();
    RW_ASSERT(target != nullptr, "a handle was used after its target was destroyed");
    return target;
  }
  T& operator*() const {
    T* target = get();
    RW_ASSERT(target != nullptr, "a handle was used after its target was destroyed");
    return *target;
  }
  explicit operator bool() const { return get() != nullptr; }
  /// True when the handle never pointed anywhere (as opposed to pointing at a destroyed target).
  [[nodiscard]] bool isNull() const { return table_ == nullptr; }
  [[nodiscard]] std::uint32_t slotIndex() const { return index_; }

  template <class U>
  friend bool operator==(const Handle& a, const Handle<U>& b) {
    return a.sameSlot(b);
  }

  /// Made by the engine when the target is created.
  static Handle fromSlot(SlotTable* table, SlotTable::Ref ref) {
    Handle h;
    h.table_ = table;
    h.index_ = ref.index;
    h.generation_ = ref.generation;
    return h;
  }

 private:
  template <class U>
  friend class Handle;
  template <class To, class From>
  friend Handle<To> handleCast(const Handle<From>& from);

  // A member, so that comparing handles of different types may read the other's slot: the friend
  // operator alone is not a friend of `Handle<U>`.
  template <class U>
  [[nodiscard]] bool sameSlot(const Handle<U>& other) const {
    return table_ == other.table_ && index_ == other.index_ && generation_ == other.generation_;
  }

  SlotTable* table_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t generation_ = 0;
};

/// Narrows a handle to a derived type; empty when the target is not a `To`.
template <class To, class From>
Handle<To> handleCast(const Handle<From>& from) {
  From* target = from.get();
  if (target == nullptr || dynamic_cast<To*>(target) == nullptr) {
    return {};
  }
  Handle<To> to;
  to.table_ = from.table_;
  to.index_ = from.index_;
  to.generation_ = from.generation_;
  return to;
}

using ObjectHandle = Handle<GameObject>;

}  // namespace rw
