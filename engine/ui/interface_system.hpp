#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/handle.hpp"
#include "engine/ui/hit_test.hpp"
#include "engine/ui/immediate_gui.hpp"
#include "engine/ui/pointer_router.hpp"
#include "engine/ui/sprite_library.hpp"

namespace rw::ui {

class Canvas;
class Dropdown;
class UIGroup;

/// Settings of the interface system.
struct InterfaceSettings {
  /// The screen size in pixels that canvases scale to.
  glm::vec2 screenSize{1280.0F, 720.0F};
  /// Where sprite files are read from (alpha hit thresholds, native sizes).
  std::filesystem::path spriteFolder;
};

/// The screen size used when no interface system is installed.
inline constexpr glm::vec2 DefaultScreenSize{1280.0F, 720.0F};

/// The interface: keeps the enabled canvases, and in the frame's interface pass routes the
/// pointer and touches to the controls under them (see `PointerRouter`), then runs the
/// immediate-mode debug panels.
class InterfaceSystem : public EngineSystem {
 public:
  explicit InterfaceSystem(Engine& engine, InterfaceSettings settings = {});

  [[nodiscard]] glm::vec2 screenSize() const { return screenSize_; }
  /// Sizes that are not finite and above 0 are refused (logged) and change nothing.
  void setScreenSize(glm::vec2 size);

  [[nodiscard]] SpriteLibrary& sprites() { return sprites_; }
  [[nodiscard]] ImmediateGui& gui() { return gui_; }
  [[nodiscard]] PointerRouter& pointers() { return pointers_; }

  /// What `point` (pixels from the bottom-left) lands on now.
  [[nodiscard]] HitResult hitTest(glm::vec2 point);
  /// Enabled canvases on active objects, frontmost first.
  [[nodiscard]] std::vector<Handle<Canvas>> canvasesFrontToBack();
  /// Modal groups shown now (`UIGroup::modalShown`), frontmost first: by their canvas's sorting
  /// order, then the one enabled last.
  [[nodiscard]] std::vector<Handle<UIGroup>> modalsFrontToBack();

  // --- kept up by the widgets ---
  void addCanvas(Handle<Canvas> canvas);
  void removeCanvas(const Handle<Canvas>& canvas);
  void listOpened(Handle<Dropdown> list);
  void addGroup(Handle<UIGroup> group);
  void removeGroup(const Handle<UIGroup>& group);

  void interfacePass() override;

 private:
  struct Registered {
    Handle<Canvas> canvas;
    std::uint64_t order = 0;
  };
  void refreshOrder();

  Engine& engine_;
  glm::vec2 screenSize_;
  SpriteLibrary sprites_;
  ImmediateGui gui_;
  PointerRouter pointers_;
  WidgetClassifier classifier_;
  std::vector<Registered> canvases_;
  std::vector<Handle<UIGroup>> groups_;
  std::vector<const Canvas*> frontToBack_;
  std::uint64_t nextOrder_ = 0;
};

/// Adds the interface system to `engine` (once: a second call returns the first system) and
/// registers the canvases already enabled in the loaded scenes.
InterfaceSystem& installInterface(Engine& engine, InterfaceSettings settings = {});

/// The interface system's screen size, or `DefaultScreenSize` without one.
[[nodiscard]] glm::vec2 screenSize(const Engine& engine);

}  // namespace rw::ui
