#pragma once

#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"

namespace ringway {

/// The chain of rings of a task level: the children of this object, in child order, shown one
/// at a time. Each pass (reported by the ring's trigger relay) pays 100 coins, advances the
/// counter and shows the next ring; after the last ring the destination point shows.
class RingsManagement : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "RingsManagement";
  static void describe(rw::TypeBuilder<RingsManagement>& type);

  rw::ObjectHandle destinationPoint;
  rw::ObjectHandle BlackOut;
  /// What the player heads for now: the ring showing, or the destination after the last ring.
  rw::ObjectHandle objectToPoint;
  std::vector<rw::ObjectHandle> ringsArray;
  int currentShownRingIndex = 0;
  int totalRingsCount = 0;

  void start() override;
  void TriggeredWithCar();

 private:
  void playRingSound();
};

}  // namespace ringway
