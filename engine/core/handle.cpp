#include "engine/core/handle.hpp"

#include <mutex>

namespace rw {

namespace {
// Tables are handed out from here and never freed, which is what keeps stale handles safe.
struct TablePool {
  std::mutex mutex;
  std::vector<SlotTable*> idle;
};
TablePool& pool() {
  // Never destroyed: handles held by static objects may be read during shutdown, and the idle
  // tables stay reachable (not leaked) until the process ends.
  static auto* instance = new TablePool();  // NOLINT(cppcoreguidelines-owning-memory)
  return *instance;
}
}  // namespace

SlotTable* SlotTable::acquire() {
  TablePool& p = pool();
  std::lock_guard lock(p.mutex);
  if (!p.idle.empty()) {
    SlotTable* table = p.idle.back();
    p.idle.pop_back();
    return table;
  }
  return new SlotTable();  // NOLINT(cppcoreguidelines-owning-memory): pooled for the process
}

void SlotTable::release(SlotTable* table) {
  for (std::uint32_t i = 0; i < table->slots_.size(); ++i) {
    if (table->slots_[i].target != nullptr) {
      table->retire(i);
    }
  }
  TablePool& p = pool();
  std::lock_guard lock(p.mutex);
  p.idle.push_back(table);
}

SlotTable::Ref SlotTable::allocate(void* target) {
  std::uint32_t index = 0;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  }
  slots_[index].target = target;
  return Ref{index, slots_[index].generation};
}

void SlotTable::retire(std::uint32_t index) {
  Slot& slot = slots_[index];
  slot.target = nullptr;
  ++slot.generation;
  free_.push_back(index);
}

}  // namespace rw
