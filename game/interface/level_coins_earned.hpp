#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// The coins earned since the level began ("+800"), for the result screens: the balance in
/// "TotalCoins" now, less what it held when this component started.
class LevelCoinsEarned : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "LevelCoinsEarned";

  std::vector<rw::Handle<rw::ui::Text>> texts;

  [[nodiscard]] int earned() const;

  void start() override;
  void update() override;

 private:
  int atStart_ = 0;
};

}  // namespace ringway
