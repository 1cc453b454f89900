#include "game/garage/plate_lettering.hpp"

#include "engine/core/engine.hpp"
#include "engine/render/lettering.hpp"
#include "engine/render/render_world.hpp"
#include "engine/ui/text/font_set.hpp"
#include "game/garage/vehicle_skins.hpp"

namespace ringway {
namespace {

const PlateStyle& styleAt(int index) {
  const auto styles = plateStyles();
  return index >= 0 && static_cast<std::size_t>(index) < styles.size()
             ? styles[static_cast<std::size_t>(index)]
             : styles.front();
}

/// Each plate's image needs a name of its own for its material to sample.
std::string nextImageName() {
  static std::uint64_t count = 0;
  return "PlateLettering#" + std::to_string(++count);
}

}  // namespace

void PlateLettering::update() {
  refresh();
}

void PlateLettering::refresh() {
  const rw::ui::Text* source = Source.get();
  const std::string& text = source != nullptr ? source->text : paintedText_;
  if (painted_ && text == paintedText_ && Style == paintedStyle_) {
    return;
  }
  const PlateStyle& style = OwnColours ? *OwnColours : styleAt(Style);
  for (const rw::ObjectHandle& handle : HideWhenEmpty) {
    if (rw::GameObject* object = handle.get()) {
      object->setActive(!text.empty());
    }
  }
  const rw::ui::FontSet* fonts = Fonts != nullptr ? Fonts.get() : rw::render::interfaceFonts(engine());
  if (fonts == nullptr) {
    // Nothing draws in this run: the plate keeps a plain face in the style's colour.
    if (Material != nullptr) {
      Material->setColor(glm::vec4(style.background, 1.0F));
    }
    paintedText_ = text;
    paintedStyle_ = Style;
    painted_ = true;
    return;
  }
  if (image_ == nullptr) {
    image_ = std::make_shared<rw::render::PixelImage>(nextImageName(), ImageSize.x, ImageSize.y);
    if (rw::render::RenderWorld* world = rw::render::renderWorld(engine())) {
      world->images().add(image_);
    }
  }
  rw::render::LetteringStyle lettering;
  lettering.background = glm::vec4(style.background, 1.0F);
  lettering.ink = glm::vec4(style.ink, 1.0F);
  lettering.border = glm::vec4(style.border, 1.0F);
  // The bold display face reads best when the plate is only a few pixels high on screen.
  rw::render::paintLettering(*image_, fonts->face(rw::ui::TextFace::Display), text, lettering);
  if (Material != nullptr) {
    Material->setColor(glm::vec4(1.0F));
    Material->setMainTexture(image_->name());
    // The box's faces run their texture across as seen from inside the world's mirrored view:
    // turned around, the letters read left to right from behind the vehicle.
    Material->setMainTextureScale({-1.0F, 1.0F});
    Material->setMainTextureOffset({1.0F, 0.0F});
  }
  paintedText_ = text;
  paintedStyle_ = Style;
  painted_ = true;
}

}  // namespace ringway
