#pragma once

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/render/overlay.hpp"
#include "engine/ui/draw/imgui_frame.hpp"
#include "engine/ui/draw/paint_target.hpp"
#include "engine/ui/draw/text_entry.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/rect_transform.hpp"

namespace rw::ui {

class InputField;
class InterfaceSystem;
class Text;

struct InterfaceDrawingSettings {
  InterfaceDrawingSettings() = default;
  // NOLINTNEXTLINE(google-explicit-constructor): a single font reads well as `{font}`
  InterfaceDrawingSettings(std::filesystem::path text, std::filesystem::path display = {},
                           std::filesystem::path fallback = {})
      : font(std::move(text)), displayFont(std::move(display)), fallbackFont(std::move(fallback)) {}

  /// The text face: every text not set in the display face.
  std::filesystem::path font;
  /// The display face for titles (empty: titles in the text face).
  std::filesystem::path displayFont;
  /// Stands in for a face whose file is missing or damaged.
  std::filesystem::path fallbackFont;
};

/// Draws the interface for the renderer: every enabled canvas back to front, each object's image,
/// control and text in that order and then its children, under the opacity of the UI groups above;
/// then the modal dialogs (the frontmost over a dimmed screen, so every HUD and tutorial element
/// lies behind it); then the open drop-down lists, then what the immediate-mode debug panels drew. It also
/// hands typed text to the input field that has the focus, in the interface pass.
class InterfacePainter final : public EngineSystem, public render::ScreenOverlay {
 public:
  InterfacePainter(Engine& engine, const InterfaceDrawingSettings& settings);

  ImDrawData* buildOverlay(glm::vec2 targetPixels, float scale, render::OverlayTextures& textures) override;
  ImFontAtlas& fontAtlas() override { return frame_.atlas(); }

  [[nodiscard]] TextEntry& textEntry() { return entry_; }
  [[nodiscard]] bool fontLoaded() const { return frame_.fontLoaded(); }
  /// The interface's typefaces, also used for lettering drawn in the world.
  [[nodiscard]] const FontSet& fonts() const { return frame_.fonts(); }
  /// Widgets (objects with an image, a text or a control) painted by the last picture.
  [[nodiscard]] int paintedWidgets() const { return painted_; }

  void interfacePass() override;

 private:
  void paintTree(const GameObject& object, const RectFrame& frame, float alpha, const PaintTarget& target);
  void paintModals(const PaintTarget& target, glm::vec2 screen);
  void paintDebugPanels(InterfaceSystem& system, const PaintTarget& target);
  [[nodiscard]] InputField* focusedField(InterfaceSystem& system);

  Engine& engine_;
  ImGuiFrame frame_;
  TextEntry entry_;
  WidgetClassifier classifier_;
  std::vector<Handle<Text>> dimmed_;
  /// Modal subtrees met while painting the canvases, drawn after them, in the order met.
  struct Deferred {
    ObjectHandle object;
    RectFrame frame;
    float alpha = 1.0F;
  };
  std::vector<Deferred> deferred_;
  const GameObject* paintingModal_ = nullptr;
  int painted_ = 0;
};

/// Adds the interface drawing to `engine` once (a second call returns the first).
InterfacePainter& installInterfaceDrawing(Engine& engine, const InterfaceDrawingSettings& settings);

}  // namespace rw::ui
