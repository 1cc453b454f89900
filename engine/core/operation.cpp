/*
 * Keeps callable operations in registration order and finds them by linear scan, so when two share
 * a name the first one added is the one returned. A failed lookup gives null rather than an error.
 */
#include "engine/core/operation.hpp"

#include <typeinfo>

namespace rw {

namespace detail {
const char* kindName(const std::type_info& type) {
  if (type == typeid(int)) {
    return "a whole number";
  }
  if (type == typeid(float) || type == typeid(double)) {
    return "a number";
  }
  if (type == typeid(bool)) {
    return "true or false";
  }
  return "a string";
}
}  // namespace detail

// The result points into `operations_`; a later `add` may reallocate the vector and leave it
// dangling.
const Operation* TypeInfo::find(std::string_view op) const {
  for (const auto& operation : operations_) {
    if (operation.name == op) {
      return &operation;
    }
  }
  return nullptr;
}

void TypeInfo::add(Operation op) {
  operations_.push_back(std::move(op));
}

void StaticOperations::addRaw(std::string type, std::string name, std::size_t arity, Fn fn) {
  entries_.push_back(Entry{std::move(type), std::move(name), arity, std::move(fn)});
}

const StaticOperations::Fn* StaticOperations::find(std::string_view type, std::string_view name) const {
  for (const auto& entry : entries_) {
    if (entry.type == type && entry.name == name) {
      return &entry.fn;
    }
  }
  return nullptr;
}

}  // namespace rw
