#pragma once

#include <string>

#include "engine/core/component.hpp"

namespace ringway {

/// Receives the platform's folder for persistent data when it starts.
/// Spelt so on purpose: the scenes name the component "PersistanceStoragePath".
class PersistanceStoragePath : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "PersistanceStoragePath";
  std::string PPath;
  void start() override;
};

}  // namespace ringway
