#pragma once

#include <glm/glm.hpp>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/text.hpp"

namespace ringway {

class RingsManagement;

/// Points the player at what comes next: the ring showing, then the finish once the last ring is
/// passed. A chevron floats ahead of the vehicle turned toward the target, and `distanceText`
/// names the target with its distance in metres. Reads the running task level's ring chain, so it
/// follows whichever layout is active.
class WayGuide : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "WayGuide";

  /// The 3D chevron; hidden while there is no target (before the start, after the finish).
  rw::ObjectHandle arrow;
  rw::Handle<rw::ui::Text> distanceText;
  /// Where the chevron floats: metres above and ahead of the vehicle's origin.
  float arrowHeight = 2.2F;
  float arrowAhead = 1.0F;

  /// Degrees from the vehicle's heading to the target, positive to the right, -180..180.
  [[nodiscard]] float bearing() const { return bearing_; }
  [[nodiscard]] float distance() const { return distance_; }
  [[nodiscard]] bool headingForFinish() const { return finish_; }

  void lateUpdate() override;

 private:
  rw::Handle<RingsManagement> rings_;
  float bearing_ = 0.0F;
  float distance_ = 0.0F;
  bool finish_ = false;
};

/// Degrees from `forward` (on the ground, x and z) to the direction from `from` to `to`, positive
/// to the right (clockwise seen from above), -180..180.
[[nodiscard]] float bearingTo(glm::vec2 forward, glm::vec2 from, glm::vec2 to);
/// "Ring 2: 85 m" or "Finish: 40 m" (whole metres, never negative).
[[nodiscard]] std::string guideText(bool finish, int ringNumber, float metres);

}  // namespace ringway
