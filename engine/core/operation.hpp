#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/value.hpp"

namespace rw {

class Component;
class Engine;

using Args = std::span<const Value>;
/// An error text when a call could not be made (wrong argument count or kind); empty on success.
using CallResult = std::optional<std::string>;

namespace detail {

template <class A>
std::optional<std::decay_t<A>> convertArg(const Value& value) {
  using Plain = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<Plain, int>) {
    return toInt(value);
  } else if constexpr (std::is_same_v<Plain, float>) {
    return toFloat(value);
  } else if constexpr (std::is_same_v<Plain, double>) {
    auto f = toFloat(value);
    return f ? std::optional<double>(*f) : std::nullopt;
  } else if constexpr (std::is_same_v<Plain, bool>) {
    return toBool(value);
  } else if constexpr (std::is_same_v<Plain, std::string>) {
    return toString(value);
  } else {
    static_assert(sizeof(Plain) == 0, "operations take int, float, double, bool or std::string");
  }
}

const char* kindName(const std::type_info& type);

/// Converts every argument and calls `fn` with them; reports the first that does not fit.
template <class... A, class Fn, std::size_t... I>
CallResult applyArgs(Args args, Fn&& fn, std::index_sequence<I...> /*unused*/) {
  if (args.size() != sizeof...(A)) {
    return "expects " + std::to_string(sizeof...(A)) + " argument(s), got " + std::to_string(args.size());
  }
  std::tuple<std::optional<std::decay_t<A>>...> converted{convertArg<A>(args[I])...};
  std::optional<std::string> error;
  ((error || std::get<I>(converted)
        ? void()
        : void(error = "argument " + std::to_string(I + 1) + " must be " + kindName(typeid(std::decay_t<A>)) +
                       ", got " + describe(args[I]))),
   ...);
  if (error) {
    return error;
  }
  fn(std::move(*std::get<I>(converted))...);
  return std::nullopt;
}

}  // namespace detail

/// One operation of a component type, callable by name with converted arguments.
struct Operation {
  std::string name;
  std::size_t arity = 0;
  std::function<CallResult(Component&, Args)> invoke;
  /// Whether this operation was registered from the member function `*member` of type `type`:
  /// how a call written as `&Type::function` finds the name scenes and delayed calls use.
  std::function<bool(const std::type_info& type, const void* member)> registeredFrom{};
};

/// What the engine knows of one component type: its name (as scenes and scenarios spell it) and
/// its operations callable by name. One registry per type serves delayed calls, messages, scene
/// event bindings and the scenario runner alike.
class TypeInfo {
 public:
  explicit TypeInfo(std::string_view name) : name_(name) {}
  [[nodiscard]] std::string_view name() const { return name_; }
  [[nodiscard]] const Operation* find(std::string_view op) const;
  /// The operation registered from `member` (a pointer to a member function); null when the
  /// function was never registered.
  template <class M>
  requires std::is_member_function_pointer_v<M>
  [[nodiscard]] const Operation* findMember(M member) const {
    for (const Operation& op : operations_) {
      if (op.registeredFrom && op.registeredFrom(typeid(M), &member)) {
        return &op;
      }
    }
    return nullptr;
  }
  [[nodiscard]] const std::vector<Operation>& operations() const { return operations_; }
  void add(Operation op);

 private:
  std::string name_;
  std::vector<Operation> operations_;
};

/// Handed to a component type's `describe` function to list its operations once.
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// Registers a member function; its parameters (int, float, bool, std::string) are converted
  /// from the call's values, and its result, if any, is dropped.
  template <class R, class... A>
  TypeBuilder& op(std::string name, R (T::*fn)(A...)) {
    info_.add(Operation{
        std::move(name), sizeof...(A),
        [fn](Component& self, Args args) {
          return detail::applyArgs<A...>(
              args, [&](auto&&... a) { (static_cast<T&>(self).*fn)(std::forward<decltype(a)>(a)...); },
              std::index_sequence_for<A...>{});
        },
        sameMember(fn)});
    return *this;
  }
  /// Registers a const member function (a query whose result is dropped when called by name).
  template <class R, class... A>
  TypeBuilder& op(std::string name, R (T::*fn)(A...) const) {
    info_.add(Operation{
        std::move(name), sizeof...(A),
        [fn](Component& self, Args args) {
          return detail::applyArgs<A...>(
              args, [&](auto&&... a) { (static_cast<T&>(self).*fn)(std::forward<decltype(a)>(a)...); },
              std::index_sequence_for<A...>{});
        },
        sameMember(fn)});
    return *this;
  }

 private:
  template <class M>
  static std::function<bool(const std::type_info&, const void*)> sameMember(M fn) {
    return [fn](const std::type_info& type, const void* member) {
      return type == typeid(M) && *static_cast<const M*>(member) == fn;
    };
  }

  TypeInfo& info_;
};

template <class T>
concept DescribesOperations = requires(TypeBuilder<T>& builder) {
  T::describe(builder);
};

template <class T>
concept NamedComponent = requires {
  { T::TypeName } -> std::convertible_to<std::string_view>;
};

/// The registry of `T`, built on first use from `T::TypeName` and `T::describe`.
template <class T>
const TypeInfo& typeInfoOf() {
  static const TypeInfo info = [] {
    TypeInfo built(T::TypeName);
    if constexpr (DescribesOperations<T>) {
      TypeBuilder<T> builder(built);
      T::describe(builder);
    }
    return built;
  }();
  return info;
}

/// Operations that belong to a class rather than an instance (`ZOLTApplication.LoadLevel`).
class StaticOperations {
 public:
  using Fn = std::function<CallResult(Engine&, Args)>;

  /// Registers `fn(Engine&, A...)` under `type.name`.
  template <class R, class... A>
  void add(std::string_view type, std::string_view name, R (*fn)(Engine&, A...)) {
    addRaw(std::string(type), std::string(name), sizeof...(A), [fn](Engine& engine, Args args) {
      return detail::applyArgs<A...>(
          args, [&](auto&&... a) { fn(engine, std::forward<decltype(a)>(a)...); },
          std::index_sequence_for<A...>{});
    });
  }
  void addRaw(std::string type, std::string name, std::size_t arity, Fn fn);
  [[nodiscard]] const Fn* find(std::string_view type, std::string_view name) const;

 private:
  struct Entry {
    std::string type;
    std::string name;
    std::size_t arity;
    Fn fn;
  };
  std::vector<Entry> entries_;
};

}  // namespace rw
