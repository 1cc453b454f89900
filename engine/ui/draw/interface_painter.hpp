#pragma once

#include <filesystem>
#include <memory>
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
  /// The font every text is drawn with (DejaVu Sans in the game).
  std::filesystem::path font;
};

/// Draws the interface for the renderer: every enabled canvas back to front, each object's image,
/// control and text in that order and then its children, under the opacity of the UI groups above;
/// then the open drop-down lists, then what the immediate-mode debug panels drew. It also hands
/// typed text to the input field that has the focus, in the interface pass.
class InterfacePainter final : public EngineSystem, public render::ScreenOverlay {
 public:
  InterfacePainter(Engine& engine, const InterfaceDrawingSettings& settings);

  ImDrawData* buildOverlay(glm::vec2 targetPixels, float scale, render::OverlayTextures& textures) override;
  ImFontAtlas& fontAtlas() override { return frame_.atlas(); }

  [[nodiscard]] TextEntry& textEntry() { return entry_; }
  [[nodiscard]] bool fontLoaded() const { return frame_.fontLoaded(); }
  /// Widgets (objects with an image, a text or a control) painted by the last picture.
  [[nodiscard]] int paintedWidgets() const { return painted_; }

  void interfacePass() override;

 private:
  void paintTree(const GameObject& object, const RectFrame& frame, float alpha, const PaintTarget& target);
  void paintDebugPanels(InterfaceSystem& system, const PaintTarget& target);
  [[nodiscard]] InputField* focusedField(InterfaceSystem& system);

  Engine& engine_;
  ImGuiFrame frame_;
  TextEntry entry_;
  WidgetClassifier classifier_;
  std::vector<Handle<Text>> dimmed_;
  int painted_ = 0;
};

/// Adds the interface drawing to `engine` once (a second call returns the first).
InterfacePainter& installInterfaceDrawing(Engine& engine, const InterfaceDrawingSettings& settings);

}  // namespace rw::ui
