#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/handle.hpp"
#include "engine/core/operation.hpp"
#include "engine/core/value.hpp"

namespace rw {

/// The list of actions a widget or trigger runs (a button's click, a slider's change). An entry is
/// either a callable, or an operation named by type and name on a target object, as scene data
/// binds them; a by-name entry whose target is gone is skipped.
class EventList {
 public:
  void add(std::function<void()> action) { entries_.push_back(Entry{std::move(action), {}, {}, {}, {}}); }
  /// Binds `Type.Operation` on `target` with fixed arguments.
  void addCall(ObjectHandle target, std::string type, std::string operation, std::vector<Value> args = {}) {
    entries_.push_back(Entry{{}, target, std::move(type), std::move(operation), std::move(args)});
  }
  /// Binds the operation registered from `member` on the first `T` of `target`: a misspelt
  /// function does not compile; one `T` never registered is left out and logged when the list
  /// runs, with the type's name, as an unknown operation would be.
  template <class T, class M>
  requires std::is_member_function_pointer_v<M> && NamedComponent<T>
  void addCall(ObjectHandle target, M member, std::vector<Value> args = {}) {
    const Operation* op = typeInfoOf<T>().findMember(member);
    addCall(target, std::string(T::TypeName), op != nullptr ? op->name : std::string(UnregisteredOperation),
            std::move(args));
  }
  /// What a call to a function its type never registered is bound as.
  static constexpr std::string_view UnregisteredOperation = "(a function its type never registered)";

  void clear() { entries_.clear(); }

  /// One by-name entry as scene data bound it, for checks that every binding resolves.
  struct BoundCall {
    ObjectHandle target;
    const std::string& type;
    const std::string& operation;
    std::size_t argCount;
  };
  /// Calls `visit(BoundCall)` for every by-name entry, in order; callables are skipped.
  template <class Visit>
  void forEachCall(Visit&& visit) const {
    for (const Entry& entry : entries_) {
      if (!entry.action) {
        visit(BoundCall{entry.target, entry.type, entry.operation, entry.args.size()});
      }
    }
  }
  [[nodiscard]] std::size_t size() const { return entries_.size(); }
  [[nodiscard]] bool empty() const { return entries_.empty(); }

  /// Runs every entry in order. Errors of by-name entries go to the target's engine log.
  void invoke() const;

 private:
  struct Entry {
    std::function<void()> action;
    ObjectHandle target;
    std::string type;
    std::string operation;
    std::vector<Value> args;
  };
  std::vector<Entry> entries_;
};

/// An event list whose actions receive the new value (toggle, slider, drop-down, input field).
template <class T>
class ValueEventList {
 public:
  void add(std::function<void(const T&)> action) { actions_.push_back(std::move(action)); }
  void clear() { actions_.clear(); }
  [[nodiscard]] std::size_t size() const { return actions_.size(); }
  void invoke(const T& value) const {
    const auto copy = actions_;  // an action may rebind the list
    for (const auto& action : copy) {
      action(value);
    }
  }

 private:
  std::vector<std::function<void(const T&)>> actions_;
};

}  // namespace rw
