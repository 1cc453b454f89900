#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

namespace ringway {

/// The pieces of a result screen's celebration, moved on real time because the result screens
/// hold game time:
/// - `Fall` (confetti): each piece drifts down through `area` (canvas units, centred on the
///   object), fluttering as it turns, and comes back in above the top once it has left the bottom;
/// - `Burst` (sparks about the stars): the pieces fly out from the object's middle up to `reach`,
///   fading as they go, and start again every `period` seconds.
/// The pieces are interface pictures the owner made (children, usually); a piece whose picture
/// is gone is skipped. The same `seed` gives the same motion.
class StarFxParticles : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "StarFxParticles";

  enum class Kind { Fall, Burst };

  Kind kind = Kind::Fall;
  std::vector<rw::Handle<rw::ui::Image>> pieces;
  glm::vec2 area{1280.0F, 720.0F};
  /// Canvas units per second: how fast a piece falls, or leaves the middle.
  float speed = 180.0F;
  float reach = 160.0F;
  float period = 1.4F;
  std::uint32_t seed = 1;

  void start() override;
  void update() override;

 private:
  struct Piece {
    glm::vec2 position{0.0F};
    glm::vec2 velocity{0.0F};
    /// Turns per second of the flutter, and where in its turn the piece starts.
    float spin = 0.0F;
    float phase = 0.0F;
    float width = 0.0F;
  };
  /// A uniform number in [0, 1).
  float random();
  void fall(Piece& piece, rw::ui::Image& picture, float dt) const;
  void burst(Piece& piece, rw::ui::Image& picture) const;

  std::vector<Piece> state_;
  std::uint32_t random_ = 1;
  float clock_ = 0.0F;
};

}  // namespace ringway
