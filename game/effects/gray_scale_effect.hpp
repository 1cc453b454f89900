#pragma once

namespace rw {
class GameObject;
}

namespace ringway {

/// Switches the game-over look of a camera: the first grey and the first blur screen effect found
/// on `camera` or below it are enabled (`on`) or disabled together. A camera without them is left
/// as it is. Inactive children are searched too, so an effect parked on a hidden object still
/// follows the switch.
void setGrayScaleEffect(rw::GameObject& camera, bool on);

}  // namespace ringway
