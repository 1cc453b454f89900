#pragma once

#include "engine/core/component.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/image.hpp"

namespace ringway {

/// Lets touches through the see-through parts of an irregularly shaped button: the image on the
/// same object catches only pixels at least half opaque.
class ImageAlphaHitThreshold : public rw::Component {
 public:
  static constexpr std::string_view TypeName = "ImageAlphaHitThreshold";
  static constexpr float Threshold = 0.5F;

  /// Found on the same object when the component starts.
  rw::Handle<rw::ui::Image> theButton;

  void start() override;
};

}  // namespace ringway
