#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

/// Shows the stored coin and diamond balances every frame, in whichever texts are set.
class CoinsDiamondsDisplayCount : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "CoinsDiamondsDisplayCount";

  rw::Handle<rw::ui::Text> CoinsCountDisplay;
  rw::Handle<rw::ui::Text> DiamondsCountDisplay;

  void update() override;
};

}  // namespace ringway
